/*
 * Defines the constant-initialized gauge set for the centre console's textures, with and without
 * label overlays.
 */
#include "vc3_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc3_textures> vc3_texture_gauges;

}  // namespace tarvik::vc
