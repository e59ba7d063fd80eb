// The autopilot controller, on the pedestal view's lower row and in its pop-up:
// the combined turn knob and pitch wheel, two toggles, two engage buttons, a
// spring-loaded switch under a cover, an armed push button, a two-way lever
// that sends host key events, a lamp button, two lamps and, beside it, the
// brake handle. The virtual cockpit's autopilot box and console reuse these
// callbacks.
#pragma once

#include <algorithm>
#include <cstdint>

#include "gauge_table.h"
#include "lamp.h"
#include "panel_windows.h"
#include "pedestal_kinds.h"

namespace tarvik::pedestal {

inline constexpr IntRecord stp_APB01_1 = rec::steppers(1);  // turn knob picture
inline constexpr IntRecord stp_APB01_2 = rec::steppers(2);  // turn knob detent, -12 to 12
inline constexpr IntRecord stp_APB01_3 = rec::steppers(3);  // pitch wheel's part held
inline constexpr DoubleRecord val_APB01 = rec::values(94);  // pitch wheel command
inline constexpr IntRecord sw_APB01_3 = rec::switches(66);
inline constexpr IntRecord sw_APB03 = rec::switches(67);
inline constexpr IntRecord sw_P4_012A = rec::switches(57);
inline constexpr DoubleRecord values_5 = rec::values(5);     // 1 while switches[57] is held
inline constexpr IntRecord sw_P9_033A = rec::switches(195);  // gate of the lever and lamp button

// ---- Turn knob and pitch wheel -----------------------------------------------------------------

inline constexpr int kTurnKnobStop = 12;  // detents either way

// The knob's picture for a detent: 0 at the centre, 1 to 12 for one to twelve
// detents left, 13 to 24 for one to twelve right.
constexpr std::int32_t turn_knob_picture(std::int32_t detent) {
  return detent < 0 ? -detent : detent > 0 ? detent + kTurnKnobStop : 0;
}

// The wheel's part held, in steppers[3].
enum PitchWheel : std::int32_t {
  pitch_wheel_rest = 0,
  pitch_wheel_upper = 1,
  pitch_wheel_lower = 2
};

namespace pedestal_bodies {
// A left click turns the knob one detent, up to the stops; any other call,
// the right button's included, does nothing.
template <int Detents>
void turn_knob(AircraftState& s, FLAGS32 flags) {
  static_assert(Detents == 1 || Detents == -1);
  if (!left_click(flags)) return;
  IntControl& detent = at(s, stp_APB01_2);
  // Held within one detent past the stops first, so that the step cannot overflow.
  const std::int32_t v =
      std::clamp(std::clamp(detent.value, -kTurnKnobStop - 1, kTurnKnobStop + 1) + Detents,
                 -kTurnKnobStop, kTurnKnobStop);
  store(detent, v);
  store(at(s, stp_APB01_1), turn_knob_picture(v));
}

// Back to the centre detent.
void turn_knob_centre(AircraftState& s, FLAGS32 flags);

// The wheel rolls while a button holds one of its parts: the left button
// commands 1, the right one 2, and rolling it disengages switches[67]. The
// release stops it; drags and repeats change nothing.
template <PitchWheel Part>
void pitch_wheel(AircraftState& s, FLAGS32 flags) {
  if (has_release(flags)) {
    store(at(s, stp_APB01_3), pitch_wheel_rest);
    at(s, val_APB01).set(0.0);
    return;
  }
  const double command = left_click(flags) ? 1.0 : right_click(flags) ? 2.0 : 0.0;
  if (command == 0.0) return;
  store(at(s, stp_APB01_3), Part);
  store(at(s, sw_APB03), 0);
  at(s, val_APB01).set(command);
}

// The knob and wheel drawn with the wheel at one part: hidden while the wheel
// is at another; 25 knob pictures per lighting level.
template <PitchWheel Part>
FLOAT64 turn_knob_img(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  if (at(s, stp_APB01_3).value != Part) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  return lighting(s) * 25 + at(s, stp_APB01_1).value;
}

// ---- Spring-loaded switch under a cover -------------------------------------------------------
// switches[57]: 0 closed, 1 open at rest, 2 held down, 3 held up. The right
// button works the cover at rest; the left one holds the switch in the half's
// position (values[5] = 1) until its release brings it back to 1 (values[5] = 0).
template <int Held>
void spring_switch(AircraftState& s, FLAGS32 flags) {
  static_assert(Held == 2 || Held == 3);
  IntControl& r = at(s, sw_P4_012A);
  if (right_click(flags)) {
    if (r.value == 0)
      store(r, 1);
    else if (r.value == 1)
      store(r, 0);
    return;
  }
  if (r.value == 0) return;
  if (left_release(flags)) {
    store(r, 1);
    at(s, values_5).set(0.0);
  } else if (left_click(flags)) {
    store(r, Held);
    at(s, values_5).set(1.0);
  }
}

// The lamp of lamp_signal[42]: the lamp rule decides and writes its state, but
// its picture has only two frames per lighting level, unlit and lit.
FLOAT64 lamp_shown_42(AircraftState& s, ELEMENT_HEADER& e);
}  // namespace pedestal_bodies

template <int Detents>
inline constexpr PMOUSE_FUNCTION turn_knob_click =
    mouse_callback<pedestal_bodies::turn_knob<Detents>>;
inline constexpr PMOUSE_FUNCTION turn_knob_centre_click =
    mouse_callback<pedestal_bodies::turn_knob_centre>;
template <PitchWheel Part>
inline constexpr PMOUSE_FUNCTION pitch_wheel_click =
    mouse_callback<pedestal_bodies::pitch_wheel<Part>>;
template <PitchWheel Part>
inline constexpr PELEMENT_CALLBACK turn_knob_img =
    element_callback<pedestal_bodies::turn_knob_img<Part>>;
template <int Held>
inline constexpr PMOUSE_FUNCTION spring_switch_click =
    mouse_callback<pedestal_bodies::spring_switch<Held>>;

// ---- Pictures ----------------------------------------------------------------------------------
inline constexpr auto sw_P4_019A_img = control_picture<rec::switches(64), 2>;
inline constexpr auto sw_P4_020A_img = control_picture<rec::switches(65), 2>;
inline constexpr auto sw_APB01_3_img = control_picture<sw_APB01_3, 2>;
inline constexpr auto sw_APB03_img = control_picture<sw_APB03, 2>;
inline constexpr auto sw_Cnc28_1_img = control_picture<rec::switches(69), 3>;
inline constexpr auto sw_P4_013A_img = control_picture<rec::switches(58), 3>;
inline constexpr auto sw_P4_012A_img = control_picture<sw_P4_012A, 4>;
inline constexpr auto val_APBBRAKE_img = control_picture<rec::values(88), 15>;

// ---- Lamps (family D) --------------------------------------------------------------------------
inline constexpr auto lamp_shown_41_lamp =
    lamp<rec::lamp_signal(41), rec::lamp_shown(41), lamp_family::D>;
inline constexpr PELEMENT_CALLBACK lamp_shown_42_lamp =
    element_callback<pedestal_bodies::lamp_shown_42>;

// ---- Controls ----------------------------------------------------------------------------------
inline constexpr auto toggle_window_10014 = toggle_window<WINDOW_AUTOPILOT>;
inline constexpr auto extra_1_click = lamp_button_click<rec::extra(1), sw_P9_033A>;
inline constexpr auto sw_Cnc28_1_left_click =
    spring_lever_click<rec::switches(69), sw_P9_033A, KEY_CNC28_LEFT, 1>;
inline constexpr auto sw_Cnc28_1_right_click =
    spring_lever_click<rec::switches(69), sw_P9_033A, KEY_CNC28_RIGHT, 2>;
inline constexpr auto sw_P4_019A_click = toggle<rec::switches(64)>;
inline constexpr auto sw_P4_020A_click = toggle<rec::switches(65)>;
inline constexpr auto sw_APB01_3_click = engage_button_click<sw_APB01_3>;
inline constexpr auto sw_APB03_click = engage_button_click<sw_APB03>;
inline constexpr auto sw_P4_013A_click = armed_button_click<rec::switches(58), true>;
// The handle's picture follows values[88], which the systems module sets.
inline constexpr auto val_APBBRAKE_key_65752 = key_event_button<KEY_BRAKE_HANDLE, 0>;

// ---- Tooltip texts -----------------------------------------------------------------------------
inline constexpr auto sw_P4_019A_tip = text_tip<rec::switches(64)>;
inline constexpr auto sw_P4_020A_tip = text_tip<rec::switches(65)>;
inline constexpr auto sw_APB01_3_tip = text_tip<sw_APB01_3>;
inline constexpr auto sw_APB03_tip = text_tip<sw_APB03>;
inline constexpr auto sw_P4_012A_tip = text_tip<sw_P4_012A>;
inline constexpr auto sw_P4_013A_tip = text_tip<rec::switches(58)>;
inline constexpr auto sw_Cnc28_1_tip = text_tip<rec::switches(69)>;
inline constexpr auto lsig_lmp21_tip = text_tip<rec::lamp_signal(41)>;
inline constexpr auto lsig_APB01_tip = text_tip<rec::lamp_signal(42)>;
inline constexpr auto val_APBBRAKE_tip = text_tip<rec::values(88)>;
inline constexpr auto stp_APB01_2_tip = text_tip<stp_APB01_2>;

// ---- The controller's table rows ---------------------------------------------------------------
// The pedestal view and the pop-up list the controller alike; `origin` places it on the gauge (the
// pop-up's at (0, 0)).

// The toggles, engage buttons, lamps and lever, drawn before anything beside the controller.
constexpr auto autopilot_controller_elements(PIXPOINT origin) {
  // clang-format off
  return elements(
      icon(1017, placed(origin, {19, 127}), 8, sw_P4_019A_img),
      icon(1009, placed(origin, {254, 127}), 8, sw_P4_020A_img),
      icon(13025, placed(origin, {46, 65}), 8, lamp_shown_42_lamp),
      icon(5009, placed(origin, {138, 65}), 8, sw_APB01_3_img),
      icon(5017, placed(origin, {220, 76}), 8, sw_APB03_img),
      icon(13169, placed(origin, {259, 17}), 12, lamp_shown_41_lamp),
      icon(21181, placed(origin, {157, 0}), 12, sw_Cnc28_1_img));
  // clang-format on
}

// The turn knob and pitch wheel, one picture for each part of the wheel held; drawn last.
constexpr auto turn_knob_elements(PIXPOINT origin) {
  // clang-format off
  return elements(
      icon(29201, placed(origin, {104, 131}), 100, turn_knob_img<pitch_wheel_upper>),
      icon(29101, placed(origin, {104, 131}), 100, turn_knob_img<pitch_wheel_lower>),
      icon(29001, placed(origin, {104, 131}), 100, turn_knob_img<pitch_wheel_rest>));
  // clang-format on
}

// The tooltip of each of the controller's groups, from the gauge's own table.
struct AutopilotControllerTips {
  Tip lamp_button;        // lamp_signal[41]
  Tip lamp;               // lamp_signal[42]
  Tip lever;              // switches[69]
  Tip toggles[2];         // switches[64], [65]
  Tip engage_buttons[2];  // switches[66], [67]
};

constexpr auto autopilot_controller_groups(PIXPOINT origin, const AutopilotControllerTips& tip) {
  // clang-format off
  return mouse_groups(
      group(placed_box(origin, {259, 17, 65, 59}), tip.lamp_button, area(kClick, kHand, extra_1_click)),
      group(placed_box(origin, {46, 65, 67, 62}), tip.lamp),
      group(placed_box(origin, {157, 0, 106, 98}), tip.lever,
            area_at({0, 0, 53, 98}, kHeld, kLeft, sw_Cnc28_1_left_click),
            area_at({53, 0, 53, 98}, kHeld, kRight, sw_Cnc28_1_right_click)),
      group(placed_box(origin, {19, 127, 73, 109}), tip.toggles[0], area(kClick, kHand, sw_P4_019A_click)),
      group(placed_box(origin, {254, 127, 83, 109}), tip.toggles[1], area(kClick, kHand, sw_P4_020A_click)),
      group(placed_box(origin, {138, 65, 67, 62}), tip.engage_buttons[0], area(kHeld, kHand, sw_APB01_3_click)),
      group(placed_box(origin, {220, 76, 81, 51}), tip.engage_buttons[1], area(kHeld, kHand, sw_APB03_click)));
  // clang-format on
}

// The knob's sides turn it a detent and its centre brings it back; the wheel's parts above and
// below the knob roll it.
constexpr auto turn_knob_group(PIXPOINT origin, Tip tip) {
  // clang-format off
  return group(placed_box(origin, {104, 131, 140, 140}), tip,
               area_at({46, 0, 46, 46}, kHeld, kUp, pitch_wheel_click<pitch_wheel_upper>),
               area_at({46, 94, 46, 46}, kHeld, kDown, pitch_wheel_click<pitch_wheel_lower>),
               area_at({0, 46, 46, 46}, kHeld, kLeft, turn_knob_click<-1>),
               area_at({94, 46, 46, 46}, kHeld, kRight, turn_knob_click<+1>),
               area_at({46, 46, 46, 46}, kClick, kHand, turn_knob_centre_click));
  // clang-format on
}

}  // namespace tarvik::pedestal
