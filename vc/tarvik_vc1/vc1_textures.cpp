/*
 * Defines tarvik_vc1's texture table, laid out at compile time from its rows.
 */
#include "vc1_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc1_textures> vc1_texture_gauges;

}  // namespace tarvik::vc
