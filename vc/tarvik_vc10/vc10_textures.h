// tarvik_vc10: the autopilot box, the pedestal clock and the instrument knobs.
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// clang-format off
inline constexpr TextureRow vc10_textures[] = {
    // Lit textures.
    lit_texture("APB02", 60001, 256),
    lit_texture("APB04", 60005, 256),
    lit_texture("APBPEDALBASE", 60009, 256),
    lit_texture("APBPEDALTOP", 60013, 256),
    lit_texture("APBPEDALBTM", 60017, 256),
    lit_texture("APBCLOCK1", 60021, 256),
    lit_texture("APBCLOCK2", 60025, 256),
    lit_texture("APBCLOCK3", 60029, 256),
    lit_texture("APBCLOCK4", 60033, 256),
    lit_texture("APBCLOCK5", 60037, 256),
    lit_texture("APBCLOCK6", 60041, 256),
    lit_texture("BTN01", 60045, 256),
    lit_texture("BTN01TOP", 60049, 256),
    lit_texture("KNBTOPAGB1", 60053, 256),
    lit_texture("KNBTOPRV", 60057, 256),
    lit_texture("KNBTOPUVID", 60061, 256),
    lit_texture("KNBTOPVD10", 60065, 256),
};
// clang-format on

extern TextureGauges<vc10_textures> vc10_texture_gauges;

}  // namespace tarvik::vc
