// tarvik_vc5: the overhead console.
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// clang-format off
inline constexpr TextureRow vc5_textures[] = {
    // Lit textures.
    lit_texture("OvcBtm", 60001, 256),
    lit_texture("OvcFront", 60005, 256),
    lit_texture("OvcSide", 60009, 256),
    lit_texture("Ovc17", 60013, 256),
    lit_texture("Ovc18", 60017, 256),
    lit_texture("Ovc19", 60021, 256),
    lit_texture("Ovc20", 60025, 256),
    lit_texture("Ovc10a", 60029, 256),
    lit_texture("Ovc11a", 60033, 256),
    lit_texture("Ovc12a", 60037, 256),
    lit_texture("Ovc13a", 60041, 256),
    // One label overlay.
    lit_texture("Ovc06", 60045, 256, {label(60049)}),
    lit_texture("Ovc07", 60053, 256, {label(60057)}),
    // Two label overlays.
    lit_texture("Ovc03", 60061, 256, {label(60065), label(60069)}),
    lit_texture("Ovc16", 60073, 256, {label(60077), label(60081)}),
    // Four label overlays.
    lit_texture("Ovc14", 60085, 256, {label(60089), label(60093), label(60097), label(60101)}),
    lit_texture("Ovc15", 60105, 256, {label(60109), label(60113), label(60117), label(60121)}),
};
// clang-format on

extern TextureGauges<vc5_textures> vc5_texture_gauges;

}  // namespace tarvik::vc
