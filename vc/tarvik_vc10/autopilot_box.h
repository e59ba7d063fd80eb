// The autopilot box of the virtual cockpit: APB01, the whole controller with its
// toggles, engage buttons, lamp and turn knob with pitch wheel, and APB03, the
// knob and wheel seen on their own. They drive the same records as the
// pedestal's autopilot controller, through its callbacks.
#pragma once

#include "autopilot_controller.h"
#include "gauge_table.h"
#include "texture_gauges.h"

namespace tarvik::vc {

// ---- Pictures -----------------------------------------------------------------------------------
// The box's controls are lit by their artwork alone: two frames per lighting
// level and no bright flag.
namespace box_bodies {
template <ValueOf Position>
FLOAT64 two_frame_picture(AircraftState& s, ELEMENT_HEADER&) {
  return 2 * lighting(s) + Position(s);
}

// The engage lamp shows its command as it stands, with neither lamp power nor
// lamp test; any non-zero command lights it.
inline double engage_lamp_lit(AircraftState& s) {
  return at(s, rec::lamp_signal(42)).value != 0 ? 1 : 0;
}
}  // namespace box_bodies

inline constexpr PELEMENT_CALLBACK lsig_APB01_img =
    element_callback<box_bodies::two_frame_picture<box_bodies::engage_lamp_lit>>;
inline constexpr PELEMENT_CALLBACK sw_APB01_3_img =
    element_callback<box_bodies::two_frame_picture<value_of<pedestal::sw_APB01_3>>>;
inline constexpr PELEMENT_CALLBACK sw_APB03_img =
    element_callback<box_bodies::two_frame_picture<value_of<pedestal::sw_APB03>>>;

// ---- APB03: the turn knob and pitch wheel -------------------------------------------------------
namespace apb03 {
using namespace pedestal;

inline constexpr auto tip = tooltip_table(stp_APB01_2_tip);

// clang-format off
inline constexpr auto mouse = mouse_list(
    group({0, 0, 150, 150}, tip(1),
          area_at({50, 0, 50, 50}, kHeld, CURSOR_UPARROW, pitch_wheel_click<pitch_wheel_upper>),
          area_at({50, 100, 50, 50}, kHeld, CURSOR_DOWNARROW, pitch_wheel_click<pitch_wheel_lower>),
          area_at({0, 50, 50, 50}, kHeld, CURSOR_LEFTARROW, turn_knob_click<-1>),
          area_at({100, 50, 50, 50}, kHeld, CURSOR_RIGHTARROW, turn_knob_click<+1>),
          area_at({50, 50, 50, 50}, kClick, CURSOR_HAND, turn_knob_centre_click)));
// clang-format on
}  // namespace apb03

// APB01, with pictures of its own besides the lit texture.
extern GAUGEHDR APB01_header;

}  // namespace tarvik::vc
