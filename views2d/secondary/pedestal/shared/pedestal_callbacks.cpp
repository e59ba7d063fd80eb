/*
 * Bodies of pedestal callbacks too long for a template: the selector lamps' test picture, the
 * throttle rows' stop flags and key events, the gear handle's key event, a knob reset that stores
 * 0 into both stp_APB01 records, and lamp 42's frame.
 */
#include "autopilot_controller.h"
#include "pedestal.h"

namespace tarvik::pedestal::pedestal_bodies {

FLOAT64 lamp_test_overlay(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  const bool lit = at(s, lamp_test_btn_5).value != 0 && at(s, shared::lamp_power).value != 0 &&
                   at(s, shared::lamp_test_power).value != 0;
  if (!lit) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  // Two frames per lighting level: lighting 1 with dimmer 0 gives frame 2.
  return lighting(s) * 2 + at(s, shared::annunciator_dimmer).value;
}

void throttle_row(AircraftState& s, FLAGS32 flags, const ThrottleRow& row, int engine) {
  constexpr DoubleRecord stop_flags[3] = {rec::values(95), rec::values(96), rec::values(97)};
  // A right click with throttle_stop on engine 2 sets only values[96] to 1 and sends nothing.
  if (right_click(flags)) {
    at(s, stop_flags[engine - 1]).set(row.stop_flag);
    if (const ID event = row.engine_event[engine - 1]; event != 0) {
      trigger_key_event(event, row.value);
    }
    return;
  }
  for (const DoubleRecord flag : stop_flags) at(s, flag).set(row.stop_flag);
  if (row.all_engines_event != 0) trigger_key_event(row.all_engines_event, row.value);
}

void gear_handle(AircraftState& s, FLAGS32) {
  if (!(at(s, gear_handle_enable).value == 0)) send_key_event(KEY_GEAR_HANDLE, 0);
}

void turn_knob_centre(AircraftState& s, FLAGS32) {
  store(at(s, stp_APB01_1), 0);
  store(at(s, stp_APB01_2), 0);
}

FLOAT64 lamp_shown_42(AircraftState& s, ELEMENT_HEADER& e) {
  const std::int32_t state =
      lamp_state(s, e, at(s, rec::lamp_signal(42)), at(s, rec::lamp_shown(42)), lamp_family::D);
  return lighting(s) * 2 + (state != 0 ? 1 : 0);
}

}  // namespace tarvik::pedestal::pedestal_bodies
