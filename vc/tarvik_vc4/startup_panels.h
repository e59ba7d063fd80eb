// tarvik_vc4's gauges with controls: the start-up panel (Startup), the two
// sides of its cover (Startup_covins, Startup_covout) and the transponder
// control panel (So72). The panels drive the records of the captain's side wall
// with its callbacks, and So72's code levers send the code to the host as the
// wall's levers do. The cover is no record of the block: either side flips the
// named host variable "QZ3871 Startupcov", which the 3D model reads.
#pragma once

#include "gauge_table.h"
#include "named_variable.h"
#include "start_panel.h"
#include "texture_gauges.h"
#include "transponder.h"

namespace tarvik::vc::startup_panels {

// The side wall's records and callbacks, by their own names.
using namespace tarvik::side_walls;

// clang-format off
inline constexpr auto Startup_tip = tooltip_table(
    sw_P6_006A_tip, sw_Startup_2_tip, sw_P6_008A_tip, sw_Startup_4_tip, sw_Startup_5_tip,
    btn_Startup_1_tip, btn_Startup_2_tip, btn_Startup_3_tip, btn_Startup_4_tip);

inline constexpr auto Startup_mouse = mouse_list(
    group({205, 10, 155, 50}, Startup_tip(1), area(kClick, kHand, sw_P6_006A_click)),
    group({280, 90, 30, 55}, Startup_tip(2), area(kClick, kHand, sw_Startup_2_set_3)),
    group({347, 62, 30, 53}, Startup_tip(2), area(kClick, kHand, sw_Startup_2_set_1)),
    group({347, 116, 30, 53}, Startup_tip(2), area(kClick, kHand, sw_Startup_2_set_2)),
    group({310, 80, 35, 75}, Startup_tip(2), area(kClick, kHand, sw_Startup_2_set_0)),
    group({40, 10, 155, 50}, Startup_tip(3), area(kClick, kHand, sw_P6_008A_click)),
    group({0, 90, 37, 55}, Startup_tip(4), area(kClick, kHand, sw_Startup_4_set_1)),
    group({70, 60, 15, 53}, Startup_tip(4), area(kClick, kHand, sw_Startup_4_set_2)),
    group({70, 116, 15, 53}, Startup_tip(4), area(kClick, kHand, sw_Startup_4_set_3)),
    group({40, 70, 30, 85}, Startup_tip(4), area(kClick, kHand, sw_Startup_4_set_0)),
    group({110, 57, 30, 43}, Startup_tip(5), area(kClick, kHand, sw_Startup_5_set_2)),
    group({165, 70, 25, 90}, Startup_tip(5), area(kClick, kHand, sw_Startup_5_set_1)),
    group({110, 130, 30, 43}, Startup_tip(5), area(kClick, kHand, sw_Startup_5_set_3)),
    group({110, 105, 50, 25}, Startup_tip(5), area(kClick, kHand, sw_Startup_5_set_0)),
    group({300, 180, 45, 45}, Startup_tip(6), area(kHeld, kHand, btn_Startup_1_click)),
    group({200, 180, 45, 45}, Startup_tip(7), area(kHeld, kHand, btn_Startup_2_click)),
    group({115, 180, 45, 45}, Startup_tip(8), area(kHeld, kHand, btn_Startup_3_click)),
    group({25, 180, 45, 45}, Startup_tip(9), area(kHeld, kHand, btn_Startup_4_click)));

// Each side of the cover has a holder of its own; the first click on either
// registers the variable, the other side then finds it.
extern NamedVariableHolder cover_inside;
extern NamedVariableHolder cover_outside;

inline constexpr TextureRow startup_panel_rows[] = {
    lit_texture("Startup", 45001, 376).with(Startup_mouse.data()),
    lit_texture("Startup_covins", 53005, 342)
        .with(click_area(217, kClick, named_toggle<cover_inside>, fixed_tip<"">)),
    lit_texture("Startup_covout", 53009, 342)
        .with(click_area(217, kClick, named_toggle<cover_outside>, text_tip<rec::values(8)>)),
};
// clang-format on

extern TextureGauges<startup_panel_rows> startup_panel_gauges;

extern GAUGEHDR So72_header;

}  // namespace tarvik::vc::startup_panels
