// The overhead panel's top row: the exterior light switches, the three engine
// fire switches under their covers with the lamps above them, and the
// windshield-heating switches. The virtual cockpit's overhead console drives
// the same records.
#pragma once

#include <cstdint>

#include "kinds.h"
#include "lamp.h"

namespace tarvik::overhead_view {

// ---- Records ------------------------------------------------------------------------------
inline constexpr IntRecord sw_Ovc01_1 = rec::switches(89);  // 0..2, left light switch
inline constexpr IntRecord sw_Ovc01_2 = rec::switches(90);  // 0..2, right light switch
inline constexpr IntRecord sw_P5_005A = rec::switches(91);
inline constexpr IntRecord sw_P5_006A = rec::switches(92);
inline constexpr IntRecord sw_P5_007A = rec::switches(93);
inline constexpr IntRecord sw_Ovc02_1 = rec::switches(94);  // fire switches, 0..3
inline constexpr IntRecord sw_Ovc02_2 = rec::switches(95);
inline constexpr IntRecord sw_Ovc02_3 = rec::switches(96);
inline constexpr IntRecord sw_P5_011A = rec::switches(97);  // windshield heating
inline constexpr IntRecord sw_P5_012A = rec::switches(98);
inline constexpr IntRecord sw_P5_013A = rec::switches(99);
inline constexpr IntRecord lsig_lmp01 = rec::lamp_signal(26);
inline constexpr IntRecord lsig_lmp02 = rec::lamp_signal(27);
inline constexpr IntRecord lsig_lmp03 = rec::lamp_signal(28);
inline constexpr IntRecord lshw_lmp01 = rec::lamp_shown(26);
inline constexpr IntRecord lshw_lmp02 = rec::lamp_shown(27);
inline constexpr IntRecord lshw_lmp03 = rec::lamp_shown(28);

// ---- Light switches ---------------------------------------------------------------------------
inline constexpr auto sw_Ovc01_1_img = control_picture<sw_Ovc01_1, 3>;
inline constexpr auto sw_Ovc01_2_img = control_picture<sw_Ovc01_2, 3>;
inline constexpr auto sw_P5_005A_img = control_picture<sw_P5_005A, 2>;
inline constexpr auto sw_P5_006A_img = control_picture<sw_P5_006A, 2>;
inline constexpr auto sw_P5_007A_img = control_picture<sw_P5_007A, 2>;

// The three-position switches, one set area per position, from the top: 2, 0, 1.
inline constexpr auto sw_Ovc01_1_set_2 = set_area<sw_Ovc01_1, 2>;
inline constexpr auto sw_Ovc01_1_set_0 = set_area<sw_Ovc01_1, 0>;
inline constexpr auto sw_Ovc01_1_set_1 = set_area<sw_Ovc01_1, 1>;
inline constexpr auto sw_Ovc01_2_set_2 = set_area<sw_Ovc01_2, 2>;
inline constexpr auto sw_Ovc01_2_set_0 = set_area<sw_Ovc01_2, 0>;
inline constexpr auto sw_Ovc01_2_set_1 = set_area<sw_Ovc01_2, 1>;
inline constexpr auto sw_P5_005A_click = toggle<sw_P5_005A>;
inline constexpr auto sw_P5_006A_click = toggle<sw_P5_006A>;
inline constexpr auto sw_P5_007A_click = toggle<sw_P5_007A>;

// ---- Fire switches under covers -----------------------------------------------------------------
// Positions: 0 cover closed (the initial state), 1 cover open with the switch
// down, 2 cover open with the switch up, 3 cover closed again. The right button
// works the cover, the left one throws the switch while the cover is open.
std::int32_t fire_switch_after_click(std::int32_t position, FLAGS32 mouse_flags);

namespace overhead_bodies {
template <IntRecord Switch>
void fire_button(AircraftState& s, FLAGS32 flags) {
  IntControl& r = at(s, Switch);
  const std::int32_t position = fire_switch_after_click(r.value, flags);
  if (position == r.value) return;
  r.value = position;
  r.commit();
}
}  // namespace overhead_bodies

template <IntRecord Switch>
inline constexpr PMOUSE_FUNCTION fire_button_click =
    mouse_callback<overhead_bodies::fire_button<Switch>>;

inline constexpr auto sw_Ovc02_1_click = fire_button_click<sw_Ovc02_1>;
inline constexpr auto sw_Ovc02_2_click = fire_button_click<sw_Ovc02_2>;
inline constexpr auto sw_Ovc02_3_click = fire_button_click<sw_Ovc02_3>;
inline constexpr auto sw_Ovc02_1_img = control_picture<sw_Ovc02_1, 4>;
inline constexpr auto sw_Ovc02_2_img = control_picture<sw_Ovc02_2, 4>;
inline constexpr auto sw_Ovc02_3_img = control_picture<sw_Ovc02_3, 4>;

// The lamps above them (family A).
inline constexpr auto lamp_shown_26_lamp = lamp<lsig_lmp01, lshw_lmp01, lamp_family::A>;
inline constexpr auto lamp_shown_27_lamp = lamp<lsig_lmp02, lshw_lmp02, lamp_family::A>;
inline constexpr auto lamp_shown_28_lamp = lamp<lsig_lmp03, lshw_lmp03, lamp_family::A>;

// ---- Windshield heating -------------------------------------------------------------------------
inline constexpr auto sw_P5_011A_img = control_picture<sw_P5_011A, 2>;
inline constexpr auto sw_P5_012A_img = control_picture<sw_P5_012A, 2>;
inline constexpr auto sw_P5_013A_img = control_picture<sw_P5_013A, 2>;
inline constexpr auto sw_P5_011A_click = toggle<sw_P5_011A>;
inline constexpr auto sw_P5_012A_click = toggle<sw_P5_012A>;
inline constexpr auto sw_P5_013A_click = toggle<sw_P5_013A>;

// ---- Tooltip texts ------------------------------------------------------------------------------
inline constexpr auto sw_Ovc01_1_tip = text_tip<sw_Ovc01_1>;
inline constexpr auto sw_Ovc01_2_tip = text_tip<sw_Ovc01_2>;
inline constexpr auto sw_P5_005A_tip = text_tip<sw_P5_005A>;
inline constexpr auto sw_P5_006A_tip = text_tip<sw_P5_006A>;
inline constexpr auto sw_P5_007A_tip = text_tip<sw_P5_007A>;
inline constexpr auto sw_Ovc02_1_tip = text_tip<sw_Ovc02_1>;
inline constexpr auto sw_Ovc02_2_tip = text_tip<sw_Ovc02_2>;
inline constexpr auto sw_Ovc02_3_tip = text_tip<sw_Ovc02_3>;
inline constexpr auto lsig_lmp01_tip = text_tip<lsig_lmp01>;
inline constexpr auto lsig_lmp02_tip = text_tip<lsig_lmp02>;
inline constexpr auto lsig_lmp03_tip = text_tip<lsig_lmp03>;
inline constexpr auto sw_P5_011A_tip = text_tip<sw_P5_011A>;
inline constexpr auto sw_P5_012A_tip = text_tip<sw_P5_012A>;
inline constexpr auto sw_P5_013A_tip = text_tip<sw_P5_013A>;

}  // namespace tarvik::overhead_view
