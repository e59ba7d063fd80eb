// The centre pedestal: guarded switches under covers, a guarded selector with two
// position lamps, toggles, push buttons, the lamp-test button of every pedestal
// lamp, the throttle quadrant, a two-way lever, the landing-gear handle and
// twelve lamps. The virtual cockpit's centre console reuses these callbacks.
#pragma once

#include "lamp.h"
#include "pedestal_highlights.h"
#include "pedestal_kinds.h"

namespace tarvik::pedestal {

// Read by both selector_lamp and lamp_test_overlay: any non-zero value hides the position lamps
// and lets the test pictures show, regardless of switches[59].
inline constexpr IntRecord lamp_test_btn_5 = rec::buttons(32);
// gate_on pairs it with lamp power, so extra_0_click writes its request and both halves of the
// Cnc20 lever send key events only while both are non-zero.
inline constexpr IntRecord sw_P9_032A = rec::switches(194);  // gate of the lever and lamp button
inline constexpr DoubleRecord gear_handle_enable = rec::values(20);

// ---- Pictures: lighting x positions + position -------------------------------------------------
inline constexpr auto switches_59_img = control_picture<rec::switches(59), 4>;
// The second argument matches the number of states the control's click kind writes: cover_switch4
// cycles 0 to 3, so these four-state switches get 4.
inline constexpr auto sw_P4_001A_img = control_picture<rec::switches(46), 4>;
inline constexpr auto sw_P4_002A_img = control_picture<rec::switches(47), 4>;
inline constexpr auto sw_P4_003A_img = control_picture<rec::switches(48), 4>;
inline constexpr auto sw_P4_007A_img = control_picture<rec::switches(52), 4>;
inline constexpr auto sw_P4_010A_img = control_picture<rec::switches(55), 4>;
inline constexpr auto sw_P4_016A_img = control_picture<rec::switches(61), 4>;
inline constexpr auto sw_P4_017A_img = control_picture<rec::switches(62), 4>;
// Three states: cover_switch3 uses 0 to 2, and the set_area clicks of switches[60] write 2, 0 and
// 1.
inline constexpr auto sw_P4_009A_img = control_picture<rec::switches(54), 3>;
inline constexpr auto sw_P4_018A_img = control_picture<rec::switches(63), 3>;
inline constexpr auto sw_P4_015A_img = control_picture<rec::switches(60), 3>;
// Two states for the plain toggles below.
inline constexpr auto sw_P4_004A_img = control_picture<rec::switches(49), 2>;
inline constexpr auto sw_P4_005A_img = control_picture<rec::switches(50), 2>;
inline constexpr auto sw_P4_006A_img = control_picture<rec::switches(51), 2>;
inline constexpr auto sw_P4_008A_img = control_picture<rec::switches(53), 2>;
inline constexpr auto sw_Cnc04_img = control_picture<rec::switches(70), 2>;
inline constexpr auto switches_71_img = control_picture<rec::switches(71), 2>;
inline constexpr auto switches_72_img = control_picture<rec::switches(72), 2>;
// No click in this file writes switches[56]; gear_handle only sends the key event.
inline constexpr auto switches_56_img = control_picture<rec::switches(56), 5>;  // gear handle
// Three states of the spring-loaded lever: 0 at rest, 1 held left, 2 held right.
inline constexpr auto sw_Cnc20_1_img = control_picture<rec::switches(68), 3>;
inline constexpr auto selectors_6_img = control_picture<rec::selectors(6), 3>;
inline constexpr auto lamp_test_btn_5_img = control_picture<lamp_test_btn_5, 2>;
inline constexpr auto buttons_33_img = control_picture<rec::buttons(33), 2>;
inline constexpr auto buttons_34_img = control_picture<rec::buttons(34), 2>;
inline constexpr auto buttons_35_img = control_picture<rec::buttons(35), 2>;
inline constexpr auto buttons_36_img = control_picture<rec::buttons(36), 2>;
// armed_button's three states: 0 off, 1 armed, 2 pressed.
inline constexpr auto buttons_37_img = control_picture<rec::buttons(37), 3>;
// cover_button treats these covers as open while their truncated value is non-zero.
inline constexpr auto values_82_img = control_picture<rec::values(82), 2>;  // covers
inline constexpr auto values_83_img = control_picture<rec::values(83), 2>;
inline constexpr auto values_84_img = control_picture<rec::values(84), 2>;
// The picture reads values[81], not the values[89] that narrow_lever_click flips.
inline constexpr auto values_81_img = control_picture<rec::values(81), 10>;  // narrow lever
// The throttle rows write values[95] to [97] and send key events; no click in this file writes
// these three records.
inline constexpr auto values_85_img = control_picture<rec::values(85), 20>;  // throttle levers
inline constexpr auto values_86_img = control_picture<rec::values(86), 20>;
inline constexpr auto values_87_img = control_picture<rec::values(87), 20>;

// ---- The guarded selector's position lamps -----------------------------------------------------
// Each lamp lights while switches[59] stands at its position (2 upper, 3 lower)
// with lamp power on; during the lamp test it gives way to its test picture.
// Unlit it shows the dark frame of the current lighting level.
namespace pedestal_bodies {
// Position is the value of switches[59] that lights this lamp: the selector's clicks write 2 for
// upper and 3 for lower, and positions 0 and 1 light neither lamp.
template <int Position>
FLOAT64 selector_lamp(AircraftState& s, ELEMENT_HEADER& e) {
  // Set before the early returns so the hidden and dark cases also get the lighting brightness.
  set_bright_by_lighting(s, e);
  // The test check comes first, so any non-zero test button hides the lamp whatever the power or
  // the selector's position.
  if (at(s, lamp_test_btn_5).value != 0) {
    e.image_flags |= IMAGE_HIDDEN;
    // The hidden flag goes with -1; while the test runs the picture is left to lamp_test_overlay.
    return -1;
  }
  // Three frames per lighting level, the first dark: at lighting 2 the dark frame is 6.
  const double dark = lighting(s) * 3;
  // Without lamp power a lamp that the test hid stays hidden.
  if (at(s, shared::lamp_power).value == 0) return dark;
  // Unhiding only here means a test-hidden lamp reappears once the test ends and lamp power is on.
  e.image_flags &= ~IMAGE_HIDDEN;
  if (at(s, rec::switches(59)).value != Position) return dark;
  // Lit frames follow the dark one: lighting 2 with dimmer 1 gives 6 + 1 + 1 = 8.
  return dark + at(s, shared::annunciator_dimmer).value + 1.0;
}

// The selector lamps' test pictures, two frames per lighting level: shown only
// while the test lights them (test button, lamp power and lamp-test power).
FLOAT64 lamp_test_overlay(AircraftState& s, ELEMENT_HEADER& e);
}  // namespace pedestal_bodies

// Each Position gives a distinct callback pointer for its lamp element.
template <int Position>
inline constexpr PELEMENT_CALLBACK selector_lamp_cb =
    element_callback<pedestal_bodies::selector_lamp<Position>>;
inline constexpr PELEMENT_CALLBACK lamp_test_overlay_cb =
    element_callback<pedestal_bodies::lamp_test_overlay>;

// ---- Lamps (family D) --------------------------------------------------------------------------
template <int K>
inline constexpr auto pedestal_lamp = lamp<rec::lamp_signal(K), rec::lamp_shown(K), lamp_family::D>;
// Family D lamps pair lamp_signal(K) with lamp_shown(K); lamp 42 is drawn by lamp_shown_42 in
// pedestal_callbacks.cpp instead.
inline constexpr auto lamp_shown_33_lamp = pedestal_lamp<33>;
inline constexpr auto lamp_shown_34_lamp = pedestal_lamp<34>;
inline constexpr auto lamp_shown_35_lamp = pedestal_lamp<35>;
inline constexpr auto lamp_shown_36_lamp = pedestal_lamp<36>;
inline constexpr auto lamp_shown_37_lamp = pedestal_lamp<37>;
inline constexpr auto lamp_shown_38_lamp = pedestal_lamp<38>;
inline constexpr auto lamp_shown_39_lamp = pedestal_lamp<39>;
inline constexpr auto lamp_shown_40_lamp = pedestal_lamp<40>;
inline constexpr auto lamp_shown_43_lamp = pedestal_lamp<43>;
inline constexpr auto lamp_shown_44_lamp = pedestal_lamp<44>;
inline constexpr auto lamp_shown_45_lamp = pedestal_lamp<45>;
inline constexpr auto lamp_shown_46_lamp = pedestal_lamp<46>;

// ---- Throttle quadrant -------------------------------------------------------------------------
// A row of the quadrant: what it writes into the stop flags, the event for all
// three engines and those for each engine (0: none), and the events' value.
struct ThrottleRow {
  // Written into each of values[95] to [97] the click touches: 1.0 only in throttle_stop, 0.0 in
  // every other row.
  double stop_flag;
  // Sent by any click other than a right click; 0 sends nothing, as in throttle_stop.
  ID all_engines_event;
  // Indexed by engine - 1, so entry 0 belongs to engine 1.
  ID engine_event[3];
  // Passed with the event: the throttle setting for the SET rows, 0 for takeoff, idle and stop.
  UINT32 value;
};
// clang-format off
inline constexpr ThrottleRow throttle_takeoff{0.0, KEY_THROTTLES_TAKEOFF,
    {KEY_THROTTLE1_TAKEOFF, KEY_THROTTLE2_TAKEOFF, KEY_THROTTLE3_TAKEOFF}, 0};
inline constexpr ThrottleRow throttle_nominal{0.0, KEY_THROTTLES_SET,
    {KEY_THROTTLE1_SET, KEY_THROTTLE2_SET, KEY_THROTTLE3_SET}, THROTTLE_VALUE_NOMINAL};
inline constexpr ThrottleRow throttle_085_nominal{0.0, KEY_THROTTLES_SET,
    {KEY_THROTTLE1_SET, KEY_THROTTLE2_SET, KEY_THROTTLE3_SET}, THROTTLE_VALUE_085_NOMINAL};
inline constexpr ThrottleRow throttle_idle{0.0, KEY_THROTTLES_IDLE,
    {KEY_THROTTLE1_IDLE, KEY_THROTTLE2_IDLE, KEY_THROTTLE3_IDLE}, 0};
// The stop row sends no key event; it only raises the stop flags.
inline constexpr ThrottleRow throttle_stop{1.0, 0, {0, 0, 0}, 0};
// clang-format on

namespace pedestal_bodies {
// A right click sets the box's own engine (1 to 3), any other click all three;
// the stop flags are written before the key event is sent.
void throttle_row(AircraftState& s, FLAGS32 flags, const ThrottleRow& row, int engine);
// Binds row and engine at compile time so each box gets its own mouse callback.
template <ThrottleRow Row, int Engine>
void throttle_row(AircraftState& s, FLAGS32 flags) {
  static_assert(Engine >= 1 && Engine <= 3);
  throttle_row(s, flags, Row, Engine);
}

// Sends the gear handle's event while values[20] is not 0 (NaN included); the
// handle's picture follows switches[56], which the systems module sets.
void gear_handle(AircraftState& s, FLAGS32 flags);
}  // namespace pedestal_bodies

template <ThrottleRow Row, int Engine>
inline constexpr PMOUSE_FUNCTION throttle_row_click =
    mouse_callback<pedestal_bodies::throttle_row<Row, Engine>>;
// Checks nothing but gear_handle_enable; the click flags are ignored.
inline constexpr PMOUSE_FUNCTION gear_handle_click = mouse_callback<pedestal_bodies::gear_handle>;

// ---- Controls ----------------------------------------------------------------------------------
inline constexpr auto extra_0_click = lamp_button_click<rec::extra(0), sw_P9_032A>;
// Upper writes 2 and lower 3, the positions selector_lamp lights; middle writes 1, the only
// position over which the cover closes. Each needs the cover open for a left click, and a right
// click on any of them works the cover from 0 or 1 only.
inline constexpr auto switches_59_upper_click = cover_selector_click<rec::switches(59), 2>;
inline constexpr auto switches_59_middle_click = cover_selector_click<rec::switches(59), 1>;
inline constexpr auto switches_59_lower_click = cover_selector_click<rec::switches(59), 3>;
inline constexpr auto sw_P4_004A_click = toggle<rec::switches(49)>;
inline constexpr auto sw_P4_005A_click = toggle<rec::switches(50)>;
inline constexpr auto sw_P4_006A_click = toggle<rec::switches(51)>;
inline constexpr auto sw_P4_008A_click = toggle<rec::switches(53)>;
inline constexpr auto sw_Cnc04_click = toggle<rec::switches(70)>;
inline constexpr auto switches_71_click = toggle<rec::switches(71)>;
// Upper writes 2, middle 0, lower 1, matching the three pictures of sw_P4_015A_img.
inline constexpr auto sw_P4_015A_upper_click = set_area<rec::switches(60), 2>;
inline constexpr auto sw_P4_015A_middle_click = set_area<rec::switches(60), 0>;
inline constexpr auto sw_P4_015A_lower_click = set_area<rec::switches(60), 1>;
// A right click flips the cover bit (0 <-> 1, 2 <-> 3); a left click toggles between 1 and 2 only,
// so a closed cover blocks the switch.
inline constexpr auto sw_P4_001A_click = cover_switch4_click<rec::switches(46)>;
inline constexpr auto sw_P4_002A_click = cover_switch4_click<rec::switches(47)>;
inline constexpr auto sw_P4_003A_click = cover_switch4_click<rec::switches(48)>;
inline constexpr auto sw_P4_007A_click = cover_switch4_click<rec::switches(52)>;
inline constexpr auto sw_P4_010A_click = cover_switch4_click<rec::switches(55)>;
inline constexpr auto sw_P4_016A_click = cover_switch4_click<rec::switches(61)>;
inline constexpr auto sw_P4_017A_click = cover_switch4_click<rec::switches(62)>;
// Closing the cover from 2 drops the switch to 0, so reopening shows it off at 1.
inline constexpr auto sw_P4_009A_click = cover_switch3_click<rec::switches(54)>;
inline constexpr auto sw_P4_018A_click = cover_switch3_click<rec::switches(63)>;
// The lever moves on every click, but KEY_CNC20_LEFT is sent only while lamp power and sw_P9_032A
// are on, and the release sends it again.
inline constexpr auto sw_Cnc20_1_left_click =
    spring_lever_click<rec::switches(68), sw_P9_032A, KEY_CNC20_LEFT, 1>;
inline constexpr auto sw_Cnc20_1_right_click =
    spring_lever_click<rec::switches(68), sw_P9_032A, KEY_CNC20_RIGHT, 2>;
// Its record is read by the selector lamps and their test pictures.
inline constexpr auto lamp_test_btn_5_click = push_button<lamp_test_btn_5>;
inline constexpr auto buttons_33_click = push_button<rec::buttons(33)>;
// Each button pairs with its own cover record, values[82] to [84]; closing the cover releases a
// held button.
inline constexpr auto buttons_34_click = cover_button_click<rec::buttons(34), rec::values(82)>;
inline constexpr auto buttons_35_click = cover_button_click<rec::buttons(35), rec::values(83)>;
inline constexpr auto buttons_36_click = cover_button_click<rec::buttons(36), rec::values(84)>;
// false makes the left button act first; a right click then arms from a previous value of 0 and
// otherwise disarms.
inline constexpr auto buttons_37_click = armed_button_click<rec::buttons(37), false>;
// The narrow lever's slot flips values[89]; its picture follows values[81].
inline constexpr auto narrow_lever_click = toggle<rec::values(89)>;

// ---- Tooltip texts -----------------------------------------------------------------------------
inline constexpr auto switches_59_tip = text_tip<rec::switches(59)>;
inline constexpr auto sw_P4_001A_tip = text_tip<rec::switches(46)>;
inline constexpr auto sw_P4_002A_tip = text_tip<rec::switches(47)>;
inline constexpr auto sw_P4_003A_tip = text_tip<rec::switches(48)>;
inline constexpr auto sw_P4_004A_tip = text_tip<rec::switches(49)>;
inline constexpr auto sw_P4_005A_tip = text_tip<rec::switches(50)>;
inline constexpr auto sw_P4_006A_tip = text_tip<rec::switches(51)>;
inline constexpr auto sw_P4_007A_tip = text_tip<rec::switches(52)>;
inline constexpr auto sw_P4_008A_tip = text_tip<rec::switches(53)>;
inline constexpr auto sw_P4_009A_tip = text_tip<rec::switches(54)>;
inline constexpr auto sw_P4_010A_tip = text_tip<rec::switches(55)>;
inline constexpr auto switches_56_tip = text_tip<rec::switches(56)>;
inline constexpr auto sw_P4_015A_tip = text_tip<rec::switches(60)>;
inline constexpr auto sw_P4_016A_tip = text_tip<rec::switches(61)>;
inline constexpr auto sw_P4_017A_tip = text_tip<rec::switches(62)>;
inline constexpr auto sw_P4_018A_tip = text_tip<rec::switches(63)>;
inline constexpr auto sw_Cnc20_1_tip = text_tip<rec::switches(68)>;
inline constexpr auto sw_Cnc04_tip = text_tip<rec::switches(70)>;
inline constexpr auto switches_71_tip = text_tip<rec::switches(71)>;
inline constexpr auto switches_72_tip = text_tip<rec::switches(72)>;
inline constexpr auto selectors_6_tip = text_tip<rec::selectors(6)>;
inline constexpr auto lamp_test_btn_5_tip = text_tip<lamp_test_btn_5>;
inline constexpr auto buttons_33_tip = text_tip<rec::buttons(33)>;
inline constexpr auto buttons_34_tip = text_tip<rec::buttons(34)>;
inline constexpr auto buttons_35_tip = text_tip<rec::buttons(35)>;
inline constexpr auto buttons_36_tip = text_tip<rec::buttons(36)>;
inline constexpr auto buttons_37_tip = text_tip<rec::buttons(37)>;
inline constexpr auto lsig_lmp11_tip = text_tip<rec::lamp_signal(29)>;
inline constexpr auto lsig_lmp12_tip = text_tip<rec::lamp_signal(30)>;
inline constexpr auto lamp_signal_31_tip = text_tip<rec::lamp_signal(31)>;
inline constexpr auto lamp_signal_32_tip = text_tip<rec::lamp_signal(32)>;
inline constexpr auto lsig_lmp13_tip = text_tip<rec::lamp_signal(33)>;
inline constexpr auto lamp_signal_34_tip = text_tip<rec::lamp_signal(34)>;
inline constexpr auto lamp_signal_35_tip = text_tip<rec::lamp_signal(35)>;
inline constexpr auto lamp_signal_36_tip = text_tip<rec::lamp_signal(36)>;
inline constexpr auto lamp_signal_37_tip = text_tip<rec::lamp_signal(37)>;
inline constexpr auto lamp_signal_38_tip = text_tip<rec::lamp_signal(38)>;
inline constexpr auto lamp_signal_39_tip = text_tip<rec::lamp_signal(39)>;
inline constexpr auto lamp_signal_40_tip = text_tip<rec::lamp_signal(40)>;
inline constexpr auto lamp_signal_43_tip = text_tip<rec::lamp_signal(43)>;
inline constexpr auto lamp_signal_44_tip = text_tip<rec::lamp_signal(44)>;
inline constexpr auto lamp_signal_45_tip = text_tip<rec::lamp_signal(45)>;
inline constexpr auto lamp_signal_46_tip = text_tip<rec::lamp_signal(46)>;
// These tips read the picture records values[81] and [85] to [87], not the records the clicks
// write.
inline constexpr auto values_81_tip = text_tip<rec::values(81)>;
inline constexpr auto values_85_tip = text_tip<rec::values(85)>;
inline constexpr auto values_86_tip = text_tip<rec::values(86)>;
inline constexpr auto values_87_tip = text_tip<rec::values(87)>;

}  // namespace tarvik::pedestal
