/*
 * Defines the TextureGauges object that vc4_textures.h declares extern for the vc4_textures rows.
 */
#include "vc4_textures.h"

namespace tarvik::vc {

constinit TextureGauges<vc4_textures> vc4_texture_gauges;

}  // namespace tarvik::vc
