// tarvik_vc8: further panel textures.
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// clang-format off
inline constexpr TextureRow vc8_textures[] = {
    // Lit textures.
    lit_texture("Wbc01", 60001, 256),
    lit_texture("Wbc02", 60005, 256),
    lit_texture("Wbc03", 60009, 256),
    lit_texture("Wbc04", 60013, 256),
    lit_texture("Wbc05", 60017, 256),
    lit_texture("Wbc06", 60021, 256),
    lit_texture("Wbc07", 60025, 256),
    lit_texture("Wbc08", 60029, 256),
    lit_texture("Wbc09", 60033, 256),
    lit_texture("Wbc10", 60037, 256),
    lit_texture("Wbc11", 60041, 256),
    lit_texture("Wbc12", 60045, 256),
    lit_texture("Wbc14", 60049, 256),
    lit_texture("Wbc15", 60053, 256),
    lit_texture("Wbc18", 60057, 256),
    lit_texture("Wbc21", 60061, 256),
    lit_texture("Wbc23", 60065, 256),
    lit_texture("Wbc24", 60069, 256),
    lit_texture("Wbc26", 60073, 256),
    lit_texture("Wbc27", 60077, 256),
    lit_texture("Wbc29", 60081, 256),
    lit_texture("Wbc31", 60085, 256),
    lit_texture("Wbc33", 60089, 256),
    lit_texture("Wbc34", 60093, 256),
    lit_texture("Wbc35", 60097, 256),
    lit_texture("Wbc36", 60101, 256),
    lit_texture("Wbc37", 60105, 256),
    lit_texture("Wbc38", 60109, 256),
    lit_texture("Wbc39", 60113, 256),
    lit_texture("Wbc40", 60117, 256),
    lit_texture("Wbc41", 60121, 256),
    lit_texture("Wbc42", 60125, 256),
    lit_texture("Wbc43", 60129, 256),
    lit_texture("Wbc44", 60133, 256),
    lit_texture("Wbc45", 60137, 256),
    // One label overlay.
    lit_texture("Wbc13", 60141, 256, {label(60145)}),
    lit_texture("Wbc16", 60149, 256, {label(60153)}),
    lit_texture("Wbc17", 60157, 256, {label(60161)}),
    lit_texture("Wbc19", 60165, 256, {label(60169)}),
    lit_texture("Wbc20", 60173, 256, {label(60177)}),
    lit_texture("Wbc22", 60181, 256, {label(60185)}),
    lit_texture("Wbc25", 60189, 256, {label(60193)}),
    lit_texture("Wbc28", 60197, 256, {label(60201)}),
    lit_texture("Wbc30", 60205, 256, {label(60209)}),
    lit_texture("Wbc32", 60213, 256, {label(60217)}),
};
// clang-format on

extern TextureGauges<vc8_textures> vc8_texture_gauges;

}  // namespace tarvik::vc
