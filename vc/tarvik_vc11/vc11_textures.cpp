/*
 * Defines the constant-initialized gauge set for vc11's plain textures and lens lamps.
 */
#include "vc11_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc11_textures> vc11_texture_gauges;

}  // namespace tarvik::vc
