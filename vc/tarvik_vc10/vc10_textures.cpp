/*
 * Defines the constant-initialized gauge set for vc10's seventeen lit textures.
 */
#include "vc10_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc10_textures> vc10_texture_gauges;

}  // namespace tarvik::vc
