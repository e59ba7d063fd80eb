// tarvik_vc4: miscellaneous parts around the transponder and the start-up panel.
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// clang-format off
inline constexpr TextureRow vc4_textures[] = {
    // Lit textures.
    lit_texture("Bbk1front", 60001, 256),
    lit_texture("Bbk1top", 60005, 256),
    lit_texture("Bck_swt_radalt", 60009, 256),
    lit_texture("Bolts1", 60013, 256),
    lit_texture("Bolts2", 60017, 256),
    lit_texture("Bolts3", 60021, 256),
    lit_texture("Bolts4", 60025, 256),
    lit_texture("Bolts5", 60029, 256),
    lit_texture("Bolts6", 60033, 256),
    lit_texture("Bolts7", 60037, 256),
    lit_texture("Glare1front", 60041, 256),
    lit_texture("Glare1top", 60045, 256),
    lit_texture("Glare2front", 60049, 256),
    lit_texture("Glare2top", 60053, 256),
    lit_texture("Mic_holder", 60057, 256),
    lit_texture("Microphone", 60061, 256),
    lit_texture("Oxygen", 60065, 256),
    lit_texture("Radar_handle1", 60069, 256),
    lit_texture("Sgu", 60073, 256),
    lit_texture("Startup_axis", 60077, 256),
    lit_texture("Startup_handle", 60081, 256),
    lit_texture("Startup_wall", 60085, 256),
};
// clang-format on

extern TextureGauges<vc4_textures> vc4_texture_gauges;

}  // namespace tarvik::vc
