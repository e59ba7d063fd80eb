/*
 * Instantiates the single constinit texture-gauge object for the vc9_textures set.
 */
#include "vc9_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc9_textures> vc9_texture_gauges;

}  // namespace tarvik::vc
