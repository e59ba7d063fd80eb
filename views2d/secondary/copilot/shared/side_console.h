// The co-pilot's right side console: twenty electrical and air-conditioning
// switches (some of three and four positions), seven warning lamps and the
// lamp-test button. The virtual cockpit drives the same switches and shows the
// same tooltips with these callbacks.
#pragma once

#include "kinds.h"
#include "lamp.h"

namespace tarvik::copilot_view {

namespace side_console_bodies {
// switches[24], a three-position switch: from either end any click brings it to
// the middle (1); from the middle the upper half goes to 0, the lower to 2.
template <int FromMiddle>
void three_position_half(AircraftState& s, FLAGS32) {
  // Every click on switches[24] runs this body with FromMiddle set by the area clicked: the upper
  // area uses 0 and the lower uses 2 (sw_P1_009A_up and _down below). sw refers into s, so the
  // change lands in the shared state.
  IntControl& sw = s.switches[24];
  // Either end returns to 1 whichever half is clicked, so getting from 0 to 2 takes two clicks.
  // From 0, a lower click gives 1 and a second lower click gives 2. Any value other than 0 or 2,
  // including the middle 1, counts as the middle and takes FromMiddle.
  sw.value = sw.value == 0 || sw.value == 2 ? 1 : FromMiddle;
  // commit() runs once, after value already holds the final position.
  sw.commit();
}

// The lighting switch, switches[36], carries switches[37] with it.
inline void lighting_switch(AircraftState& s, FLAGS32 flags) {
  // The toggle must run first, because the copy below reads switches[36] after it has changed, so
  // both switches end on the same position. Copying before toggling would leave switches[37] one
  // click behind.
  kind_bodies::toggle<rec::switches(36)>(s, flags);
  IntControl& follower = s.switches[37];
  // switches[37] is never toggled on its own but set equal to switches[36], so after each click on
  // this switch the two hold the same value, whatever switches[37] held before.
  follower.value = s.switches[36].value;
  follower.commit();
}
}  // namespace side_console_bodies

// ---- Switch pictures: lighting x N + position ------------------------------------------------
inline constexpr auto sw_P1_001A_img = control_picture<rec::switches(12), 3>;
// The second argument is the number of pictures per switch and matches the positions its mouse
// callbacks can reach: two for each toggle, three for switches 12, 24 and 26, and four for
// switches 27 to 29.
inline constexpr auto sw_P1_002A_img = control_picture<rec::switches(13), 2>;
inline constexpr auto sw_P1_003A_img = control_picture<rec::switches(14), 2>;
inline constexpr auto sw_P1_004A_img = control_picture<rec::switches(16), 2>;
inline constexpr auto sw_P1_005A_img = control_picture<rec::switches(17), 2>;
inline constexpr auto sw_P1_006A_img = control_picture<rec::switches(18), 2>;
inline constexpr auto sw_P1_007A_img = control_picture<rec::switches(20), 2>;
inline constexpr auto sw_P1_008A_img = control_picture<rec::switches(22), 2>;
inline constexpr auto sw_P1_009A_img = control_picture<rec::switches(24), 3>;
inline constexpr auto sw_P1_010A_img = control_picture<rec::switches(25), 2>;
inline constexpr auto sw_P1_011A_img = control_picture<rec::switches(26), 3>;
inline constexpr auto sw_P1_012A_img = control_picture<rec::switches(27), 4>;
inline constexpr auto sw_P1_013A_img = control_picture<rec::switches(28), 4>;
inline constexpr auto sw_P1_014A_img = control_picture<rec::switches(29), 4>;
inline constexpr auto sw_P1_015A_img = control_picture<rec::switches(30), 2>;
inline constexpr auto sw_P1_016A_img = control_picture<rec::switches(31), 2>;
inline constexpr auto sw_P1_017A_img = control_picture<rec::switches(32), 2>;
inline constexpr auto sw_P1_018A_img = control_picture<rec::switches(34), 2>;
inline constexpr auto sw_P1_019A_img = control_picture<rec::switches(35), 2>;
// switches[37] has no picture in this file; it moves only through lighting_switch.
inline constexpr auto sw_P1_020A_img = control_picture<rec::switches(36), 2>;

// ---- Lamps (family B; the airfield-power lamp also powered by conditions[1]) -------------------
inline constexpr auto lshw_lmp04_lamp =
    lamp<rec::lamp_signal(13), rec::lamp_shown(13), lamp_family::B>;
// Each lamp pairs lamp_signal(n) with lamp_shown(n) of the same index. The names count 04 to 10
// while the records run 13 to 19, and the tooltips below use the same signal records.
inline constexpr auto lshw_lmp05_lamp =
    lamp<rec::lamp_signal(14), rec::lamp_shown(14), lamp_family::B>;
inline constexpr auto lshw_lmp06_lamp =
    lamp<rec::lamp_signal(15), rec::lamp_shown(15), lamp_family::B_prime>;
// Record 15 is the only lamp here in family B_prime; the other six use B.
inline constexpr auto lshw_lmp07_lamp =
    lamp<rec::lamp_signal(16), rec::lamp_shown(16), lamp_family::B>;
inline constexpr auto lshw_lmp08_lamp =
    lamp<rec::lamp_signal(17), rec::lamp_shown(17), lamp_family::B>;
inline constexpr auto lshw_lmp09_lamp =
    lamp<rec::lamp_signal(18), rec::lamp_shown(18), lamp_family::B>;
inline constexpr auto lshw_lmp10_lamp =
    lamp<rec::lamp_signal(19), rec::lamp_shown(19), lamp_family::B>;

// ---- Mouse -------------------------------------------------------------------------------------
inline constexpr auto sw_P1_001A_set_1 = set_area<rec::switches(12), 1>;
// Each set_area callback puts switches[12] straight into its position, so, unlike switches[24], it
// can go from 0 to 2 in one click.
inline constexpr auto sw_P1_001A_set_0 = set_area<rec::switches(12), 0>;
inline constexpr auto sw_P1_001A_set_2 = set_area<rec::switches(12), 2>;
inline constexpr auto sw_P1_002A_click = toggle<rec::switches(13)>;
inline constexpr auto sw_P1_003A_click = toggle<rec::switches(14)>;
inline constexpr auto sw_P1_004A_click = toggle<rec::switches(16)>;
inline constexpr auto sw_P1_005A_click = toggle<rec::switches(17)>;
inline constexpr auto sw_P1_006A_click = toggle<rec::switches(18)>;
inline constexpr auto sw_P1_007A_click = toggle<rec::switches(20)>;
inline constexpr auto sw_P1_008A_click = toggle<rec::switches(22)>;
// switches[24] has no set areas. Its two halves call three_position_half, whose template argument
// gives the position reached from the middle.
inline constexpr auto sw_P1_009A_up = mouse_callback<side_console_bodies::three_position_half<0>>;
inline constexpr auto sw_P1_009A_down = mouse_callback<side_console_bodies::three_position_half<2>>;
inline constexpr auto sw_P1_010A_click = toggle<rec::switches(25)>;
inline constexpr auto sw_P1_011A_set_1 = set_area<rec::switches(26), 1>;
inline constexpr auto sw_P1_011A_set_0 = set_area<rec::switches(26), 0>;
inline constexpr auto sw_P1_011A_set_2 = set_area<rec::switches(26), 2>;
// The four-position switches get one set area per position, 0 to 3, so any position is one click
// away.
inline constexpr auto sw_P1_012A_set_3 = set_area<rec::switches(27), 3>;
inline constexpr auto sw_P1_012A_set_1 = set_area<rec::switches(27), 1>;
inline constexpr auto sw_P1_012A_set_2 = set_area<rec::switches(27), 2>;
inline constexpr auto sw_P1_012A_set_0 = set_area<rec::switches(27), 0>;
inline constexpr auto sw_P1_013A_set_3 = set_area<rec::switches(28), 3>;
inline constexpr auto sw_P1_013A_set_1 = set_area<rec::switches(28), 1>;
inline constexpr auto sw_P1_013A_set_2 = set_area<rec::switches(28), 2>;
inline constexpr auto sw_P1_013A_set_0 = set_area<rec::switches(28), 0>;
inline constexpr auto sw_P1_014A_set_3 = set_area<rec::switches(29), 3>;
inline constexpr auto sw_P1_014A_set_1 = set_area<rec::switches(29), 1>;
inline constexpr auto sw_P1_014A_set_2 = set_area<rec::switches(29), 2>;
inline constexpr auto sw_P1_014A_set_0 = set_area<rec::switches(29), 0>;
inline constexpr auto sw_P1_015A_click = toggle<rec::switches(30)>;
inline constexpr auto sw_P1_016A_click = toggle<rec::switches(31)>;
inline constexpr auto sw_P1_017A_click = toggle<rec::switches(32)>;
inline constexpr auto sw_P1_018A_click = toggle<rec::switches(34)>;
inline constexpr auto sw_P1_019A_click = toggle<rec::switches(35)>;
// switches[36] uses the lighting_switch body instead of a plain toggle so that switches[37]
// follows it.
inline constexpr auto sw_P1_020A_click = mouse_callback<side_console_bodies::lighting_switch>;
// The lamp-test button on buttons[20] is the only push button in this file.
inline constexpr auto lamp_test_btn_4_click = push_button<rec::buttons(20)>;

// ---- Tooltip texts -----------------------------------------------------------------------------
inline constexpr auto sw_P1_001A_tip = text_tip<rec::switches(12)>;
inline constexpr auto sw_P1_002A_tip = text_tip<rec::switches(13)>;
inline constexpr auto sw_P1_003A_tip = text_tip<rec::switches(14)>;
inline constexpr auto sw_P1_004A_tip = text_tip<rec::switches(16)>;
inline constexpr auto sw_P1_005A_tip = text_tip<rec::switches(17)>;
inline constexpr auto sw_P1_006A_tip = text_tip<rec::switches(18)>;
inline constexpr auto sw_P1_007A_tip = text_tip<rec::switches(20)>;
inline constexpr auto sw_P1_008A_tip = text_tip<rec::switches(22)>;
inline constexpr auto sw_P1_009A_tip = text_tip<rec::switches(24)>;
inline constexpr auto sw_P1_010A_tip = text_tip<rec::switches(25)>;
inline constexpr auto sw_P1_011A_tip = text_tip<rec::switches(26)>;
inline constexpr auto sw_P1_012A_tip = text_tip<rec::switches(27)>;
inline constexpr auto sw_P1_013A_tip = text_tip<rec::switches(28)>;
inline constexpr auto sw_P1_014A_tip = text_tip<rec::switches(29)>;
inline constexpr auto sw_P1_015A_tip = text_tip<rec::switches(30)>;
inline constexpr auto sw_P1_016A_tip = text_tip<rec::switches(31)>;
inline constexpr auto sw_P1_017A_tip = text_tip<rec::switches(32)>;
inline constexpr auto sw_P1_018A_tip = text_tip<rec::switches(34)>;
inline constexpr auto sw_P1_019A_tip = text_tip<rec::switches(35)>;
// The lighting switch's tip reads switches[36] only; switches[37] has no tip.
inline constexpr auto sw_P1_020A_tip = text_tip<rec::switches(36)>;
inline constexpr auto lamp_test_btn_4_tip = text_tip<rec::buttons(20)>;
// Lamp tips are keyed by lamp_signal records 13 to 19, the same signals the lamps above read, not
// by their lamp_shown records.
inline constexpr auto lsig_lmp04_tip = text_tip<rec::lamp_signal(13)>;
inline constexpr auto lsig_lmp05_tip = text_tip<rec::lamp_signal(14)>;
inline constexpr auto lsig_lmp06_tip = text_tip<rec::lamp_signal(15)>;
inline constexpr auto lsig_lmp07_tip = text_tip<rec::lamp_signal(16)>;
inline constexpr auto lsig_lmp08_tip = text_tip<rec::lamp_signal(17)>;
inline constexpr auto lsig_lmp09_tip = text_tip<rec::lamp_signal(18)>;
inline constexpr auto lsig_lmp10_tip = text_tip<rec::lamp_signal(19)>;

}  // namespace tarvik::copilot_view
