/*
 * Defines the constant-initialized gauge set for the rows of vc2_textures.
 */
#include "vc2_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc2_textures> vc2_texture_gauges;

}  // namespace tarvik::vc
