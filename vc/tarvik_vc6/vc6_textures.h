// tarvik_vc6: textures of the main instrument panel.
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// clang-format off
inline constexpr TextureRow vc6_textures[] = {
    // Lit textures.
    lit_texture("Pri_lft", 60001, 455),
    lit_texture("Pri_rgt", 60005, 455),
    lit_texture("Pri01", 60009, 42),
    lit_texture("Pri02", 60013, 30),
    lit_texture("Pri08", 60017, 30),
    lit_texture("Pri10", 60021, 32),
    lit_texture("Pri12", 60025, 30),
    lit_texture("Pri15", 60029, 72),
    lit_texture("Pri30", 60033, 72),
    lit_texture("Pri32", 60037, 72),
    lit_texture("Pri36", 60041, 72),
    lit_texture("Pri43", 60045, 72),
    lit_texture("Pri47", 60049, 72),
    lit_texture("Pri06", 60053, 192),
    lit_texture("Pri13", 60057, 201),
    lit_texture("Pri37", 60061, 166),
    lit_texture("Pri38", 60065, 166),
    lit_texture("Pri39", 60069, 166),
    lit_texture("Pri48", 60073, 176),
    // One label overlay.
    lit_texture("Pri65", 60077, 146, {label(60081)}),
    lit_texture("Pri55", 60085, 442, {label(60089)}),
};
// clang-format on

extern TextureGauges<vc6_textures> vc6_texture_gauges;

}  // namespace tarvik::vc
