/*
 * Defines the gauge object declared extern in the header, built over the vc7_textures rows;
 * constinit makes its initialization static.
 */
#include "vc7_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc7_textures> vc7_texture_gauges;

}  // namespace tarvik::vc
