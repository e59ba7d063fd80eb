/*
 * Defines the gauge object declared extern in the header, built over the vc6_textures rows;
 * constinit makes its initialization static.
 */
#include "vc6_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc6_textures> vc6_texture_gauges;

}  // namespace tarvik::vc
