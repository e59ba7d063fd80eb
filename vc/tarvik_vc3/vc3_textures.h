// tarvik_vc3: the centre console.
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// clang-format off
inline constexpr TextureRow vc3_textures[] = {
    // Lit textures.
    lit_texture("Cnc01", 60001, 256),
    lit_texture("Cnc05", 60005, 256),
    lit_texture("Cnc06", 60009, 256),
    lit_texture("Cnc15", 60013, 256),
    lit_texture("Cnc16", 60017, 256),
    lit_texture("Cnc17", 60021, 256),
    lit_texture("Cnc19", 60025, 256),
    lit_texture("Cnc21", 60029, 256),
    lit_texture("Cnc23", 60033, 256),
    lit_texture("Cnc24", 60037, 256),
    lit_texture("Cnc26side", 60041, 256),
    lit_texture("Cnc27", 60045, 256),
    lit_texture("Cnc30", 60049, 256),
    lit_texture("Cnc31", 60053, 256),
    lit_texture("Cnc34", 60057, 256),
    lit_texture("Cnc35", 60061, 256),
    lit_texture("Cnc36", 60065, 256),
    lit_texture("Cnc37", 60069, 256),
    lit_texture("Cnc38", 60073, 256),
    lit_texture("CncSide", 60077, 256),
    lit_texture("CncRud1", 60081, 256),
    lit_texture("CncRud2", 60085, 256),
    lit_texture("CncRud3", 60089, 256),
    lit_texture("CncRudHndlSide", 60093, 256),
    lit_texture("CncRudLever", 60097, 256),
    lit_texture("CncRudStop", 60101, 256),
    lit_texture("CncRudStopSide", 60105, 256),
    lit_texture("CncRudStoptop", 60109, 256),
    lit_texture("CncTop", 60113, 256),
    lit_texture("CncFront", 60117, 256),
    // One label overlay.
    lit_texture("Cnc03", 60121, 256, {label(60125)}),
    lit_texture("Cnc09", 60129, 256, {label(60133)}),
    lit_texture("Cnc10", 60137, 256, {label(60141)}),
    lit_texture("Cnc11", 60145, 256, {label(60149)}),
    lit_texture("Cnc12", 60153, 256, {label(60157)}),
    lit_texture("Cnc13", 60161, 256, {label(60165)}),
    lit_texture("Cnc14", 60169, 256, {label(60173)}),
    lit_texture("Cnc18", 60177, 256, {label(60181)}),
    lit_texture("Cnc25", 60185, 256, {label(60189)}),
    lit_texture("Cnc26", 60193, 256, {label(60197)}),
    lit_texture("Cnc29", 60201, 256, {label(60205)}),
    lit_texture("Cnc32", 60209, 256, {label(60213)}),
    lit_texture("Cnc33", 60217, 256, {label(60221)}),
    // Two label overlays.
    lit_texture("Cnc02", 60225, 256, {label(60229), label(60233)}),
    lit_texture("Cnc07", 60237, 256, {label(60241), label(60245)}),
    lit_texture("Cnc08", 60249, 256, {label(60253), label(60257)}),
    // Three label overlays.
    lit_texture("Cnc22", 60261, 256, {label(60265), label(60269), label(60273)}),
};
// clang-format on

extern TextureGauges<vc3_textures> vc3_texture_gauges;

}  // namespace tarvik::vc
