/*
 * Defines the TextureGauges object that vc5_textures.h declares extern for the vc5_textures rows.
 */
#include "vc5_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc5_textures> vc5_texture_gauges;

}  // namespace tarvik::vc
