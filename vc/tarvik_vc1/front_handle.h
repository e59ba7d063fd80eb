// The front handle Frt_hndl of tarvik_vc1: a click flips the named variable
// "QZ3871 anmfrt" between 0 and 1, which swings the handle in the 3D model.
// The module owns the variable: it registers it at the first click and
// unregisters it when it unloads. No record of the block takes part; values[7]
// only lends its text to the tooltip.
#pragma once

#include "named_variable.h"
#include "texture_gauges.h"

namespace tarvik::vc {

extern NamedVariableHolder frt_hndl_animation;

inline constexpr auto frt_hndl_click = named_toggle<frt_hndl_animation>;
inline constexpr auto val_Frt_hndl_tip = text_tip<rec::values(7)>;

// clang-format off
inline constexpr TextureRow front_handle[] = {
    lit_texture("Frt_hndl", 60361, 57).with(click_area(200, MOUSE_CLICKS, frt_hndl_click, val_Frt_hndl_tip)),
};
// clang-format on

extern TextureGauges<front_handle> front_handle_gauges;

}  // namespace tarvik::vc
