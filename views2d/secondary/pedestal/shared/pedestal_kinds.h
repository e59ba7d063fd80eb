// The pedestal's own control kinds: switches and buttons under covers, the armed
// push button, the spring-loaded two-way levers that send host key events, the
// lamp buttons, and the host key events of the pedestal and the autopilot
// controller. The virtual cockpit's twins of these controls use the same kinds.
#pragma once

#include <cstdint>

#include "kinds.h"

namespace tarvik::pedestal {

// ---- Host key events --------------------------------------------------------------------------
inline constexpr ID KEY_GEAR_HANDLE = 65570;
inline constexpr ID KEY_THROTTLES_TAKEOFF = 65596;
inline constexpr ID KEY_THROTTLES_IDLE = 65604;
inline constexpr ID KEY_THROTTLES_SET = 65697;
inline constexpr ID KEY_BRAKE_HANDLE = 65752;
inline constexpr ID KEY_THROTTLE1_SET = 65820;
inline constexpr ID KEY_THROTTLE2_SET = 65821;
inline constexpr ID KEY_THROTTLE3_SET = 65822;
inline constexpr ID KEY_THROTTLE1_TAKEOFF = 65963;
inline constexpr ID KEY_THROTTLE1_IDLE = 65967;
inline constexpr ID KEY_THROTTLE2_TAKEOFF = 65968;
inline constexpr ID KEY_THROTTLE2_IDLE = 65972;
inline constexpr ID KEY_THROTTLE3_TAKEOFF = 65973;
inline constexpr ID KEY_THROTTLE3_IDLE = 65977;
inline constexpr ID KEY_CNC20_LEFT = 66276;
inline constexpr ID KEY_CNC20_RIGHT = 66277;
inline constexpr ID KEY_CNC28_LEFT = 66278;
inline constexpr ID KEY_CNC28_RIGHT = 66279;

// Throttle settings sent with KEY_THROTTLES_SET and KEY_THROTTLEn_SET.
inline constexpr UINT32 THROTTLE_VALUE_NOMINAL = 13597;
inline constexpr UINT32 THROTTLE_VALUE_085_NOMINAL = 10976;

// ---- Mouse flags as the pedestal's controls read them -----------------------------------------
inline bool left_click(FLAGS32 flags) { return (flags & MOUSE_LEFTSINGLE) != 0; }
inline bool right_click(FLAGS32 flags) { return (flags & MOUSE_RIGHTSINGLE) != 0; }
inline bool left_release(FLAGS32 flags) { return (flags & MOUSE_LEFTRELEASE) != 0; }

// Writes a value and commits it.
inline void store(IntControl& record, std::int32_t value) {
  record.value = value;
  record.commit();
}

// Lamp power and a breaker of the circuit-breaker panel gate the levers' key
// events and the lamp buttons.
inline bool gate_on(AircraftState& s, IntRecord breaker) {
  return at(s, shared::lamp_power).value != 0 && at(s, breaker).value != 0;
}

namespace pedestal_bodies {

// 0 cover closed and off, 1 open and off, 2 open and on, 3 closed over on: the
// right button works the cover, the left one the switch under an open cover.
template <IntRecord Switch>
void cover_switch4(AircraftState& s, FLAGS32 flags) {
  IntControl& r = at(s, Switch);
  if (right_click(flags)) {
    // The cover over either switch position: 0 <-> 1, 2 <-> 3.
    if (r.value >= 0 && r.value <= 3) store(r, r.value ^ 1);
    return;
  }
  if (left_click(flags)) {
    if (r.value == 1) return store(r, 2);
    if (r.value == 2) return store(r, 1);
  }
}

// 0 closed, 1 open and off, 2 open and on: closing the cover turns the switch off.
template <IntRecord Switch>
void cover_switch3(AircraftState& s, FLAGS32 flags) {
  IntControl& r = at(s, Switch);
  if (right_click(flags)) return store(r, r.value != 0 ? 0 : 1);
  if (left_click(flags) && r.value != 0) store(r, r.value == 1 ? 2 : 1);
}

// 0 closed, 1 open in the middle, 2 upper, 3 lower: the cover closes only over
// the middle position; each part of the selector's box selects its position.
template <IntRecord Selector, int Position>
void cover_selector(AircraftState& s, FLAGS32 flags) {
  IntControl& r = at(s, Selector);
  if (right_click(flags)) {
    if (r.value == 0) return store(r, 1);
    if (r.value == 1) return store(r, 0);
    return;
  }
  if (left_click(flags) && r.value != 0) store(r, Position);
}

// A push button under its own cover: the left button presses it while the
// cover is open, the right one flips the cover, and closing the cover releases it.
template <IntRecord Button, DoubleRecord Cover>
void cover_button(AircraftState& s, FLAGS32 flags) {
  IntControl& button = at(s, Button);
  DoubleControl& cover = at(s, Cover);
  const bool open = truncate_to_int(cover.value) != 0;
  if (left_release(flags)) {
    if (open) store(button, 0);
  } else if (left_click(flags)) {
    if (open) store(button, 1);
  }
  if (right_click(flags)) {
    cover.toggle();
    if (cover.value == 0) store(button, 0);
  }
}

// 0 off, 1 armed, 2 pressed: the right button arms and disarms, the left one
// presses an armed button until its release. The pedestal's button looks at
// the left button first, the autopilot controller's at the right one.
template <IntRecord Button, bool RightButtonFirst>
void armed_button(AircraftState& s, FLAGS32 flags) {
  IntControl& r = at(s, Button);
  if (RightButtonFirst && right_click(flags)) return store(r, r.previous == 0 ? 1 : 0);
  if (left_release(flags)) {
    if (r.value != 0) store(r, 1);
  } else if (left_click(flags)) {
    if (r.value != 0) store(r, 2);
  }
  if (!RightButtonFirst && right_click(flags)) store(r, r.previous == 0 ? 1 : 0);
}

// One half of a spring-loaded two-way lever: every call, release included,
// sends the half's key event while the gate is closed; the lever shows the
// half's position while held and springs back to 0 at the release.
template <IntRecord Lever, IntRecord Breaker, ID Event, int Held>
void spring_lever(AircraftState& s, FLAGS32 flags) {
  if (gate_on(s, Breaker)) trigger_key_event(Event, 0);
  kind_bodies::spring_position<Lever, Held>(s, flags);
}

// Writes 2, which the systems module acts on, while the gate is closed.
template <IntRecord Request, IntRecord Breaker>
void lamp_button(AircraftState& s, FLAGS32) {
  if (gate_on(s, Breaker)) store(at(s, Request), 2);
}

template <ID Event, UINT32 Value>
void key_event_button(AircraftState&, FLAGS32) {
  trigger_key_event(Event, Value);
}

}  // namespace pedestal_bodies

template <IntRecord Switch>
inline constexpr PMOUSE_FUNCTION cover_switch4_click =
    mouse_callback<pedestal_bodies::cover_switch4<Switch>>;
template <IntRecord Switch>
inline constexpr PMOUSE_FUNCTION cover_switch3_click =
    mouse_callback<pedestal_bodies::cover_switch3<Switch>>;
template <IntRecord Selector, int Position>
inline constexpr PMOUSE_FUNCTION cover_selector_click =
    mouse_callback<pedestal_bodies::cover_selector<Selector, Position>>;
template <IntRecord Button, DoubleRecord Cover>
inline constexpr PMOUSE_FUNCTION cover_button_click =
    mouse_callback<pedestal_bodies::cover_button<Button, Cover>>;
template <IntRecord Button, bool RightButtonFirst>
inline constexpr PMOUSE_FUNCTION armed_button_click =
    mouse_callback<pedestal_bodies::armed_button<Button, RightButtonFirst>>;
template <IntRecord Lever, IntRecord Breaker, ID Event, int Held>
inline constexpr PMOUSE_FUNCTION spring_lever_click =
    mouse_callback<pedestal_bodies::spring_lever<Lever, Breaker, Event, Held>>;
template <IntRecord Request, IntRecord Breaker>
inline constexpr PMOUSE_FUNCTION lamp_button_click =
    mouse_callback<pedestal_bodies::lamp_button<Request, Breaker>>;
// A key-event button: its event and value at every click, writing no record.
template <ID Event, UINT32 Value>
inline constexpr PMOUSE_FUNCTION key_event_button =
    mouse_callback<pedestal_bodies::key_event_button<Event, Value>>;
// An engage button: 1 at every call, press and release alike.
template <IntRecord Button>
inline constexpr PMOUSE_FUNCTION engage_button_click = set_area<Button, 1>;

}  // namespace tarvik::pedestal
