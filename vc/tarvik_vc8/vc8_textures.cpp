/*
 * Defines the gauge object declared extern in the header, built over the vc8_textures rows;
 * constinit makes its initialization static.
 */
#include "vc8_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc8_textures> vc8_texture_gauges;

}  // namespace tarvik::vc
