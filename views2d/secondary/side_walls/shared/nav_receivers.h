// The two NAV receivers with their course selectors: NAV-1 on the captain's
// wall, NAV-2 on the first officer's. Frequency and course live in the block as
// one digit record per drum; the knobs change them with the digit arithmetic
// below, which the virtual cockpit's NAV controls share. Each side shows its
// receiver on a wall tile and in two pop-ups of the NAV window, all built from
// the callbacks of NavReceiverCallbacks<its records>.
#pragma once

#include <array>
#include <cstdint>

#include "kinds.h"
#include "panel_windows.h"

namespace tarvik::side_walls {

// ---- Digit arithmetic ------------------------------------------------------------------------

// A frequency as its drums: hundreds, tens and units of MHz, then tenths and
// hundredths. The knobs keep it on the 50 kHz grid 108.00 to 117.95.
struct FrequencyDigits {
  std::int32_t hundreds, tens, units, tenths, hundredths;
  constexpr bool operator==(const FrequencyDigits&) const = default;
};

// A course as its drums: 000 to 359, or 001 to 360 (see course_zero_start).
struct CourseDigits {
  std::int32_t hundreds, tens, units;
  constexpr bool operator==(const CourseDigits&) const = default;
};

// One 50 kHz step down (delta < 0) or up on the two decimal drums; it never
// carries into or borrows from the MHz: 108.00 down is 108.95.
constexpr FrequencyDigits step_50khz(FrequencyDigits f, int delta) {
  if (delta < 0) {
    if (f.hundredths == 5) {
      f.hundredths = 0;
    } else {
      f.hundredths = 5;
      f.tenths = f.tenths <= 0 ? 9 : f.tenths - 1;
    }
  } else if (f.hundredths == 5) {
    f.hundredths = 0;
    f.tenths = f.tenths >= 9 ? 0 : f.tenths + 1;
  } else {
    f.hundredths = 5;
  }
  return f;
}

// One 1 MHz step on the MHz drums, 108 and 117 wrapping to each other; the
// hundreds always end at 1 and the decimals stay.
constexpr FrequencyDigits step_1mhz(FrequencyDigits f, int delta) {
  if (delta < 0) {
    if (f.hundreds == 1 && f.tens == 0 && f.units == 8) {
      f.tens = 1;
      f.units = 7;
    } else if (f.units <= 0) {
      f.units = 9;
      f.tens = 0;
    } else {
      --f.units;
    }
  } else if (f.hundreds == 1 && f.tens == 1 && f.units == 7) {
    f.tens = 0;
    f.units = 8;
  } else if (f.units >= 9) {
    f.units = 0;
    f.tens = 1;
  } else {
    ++f.units;
  }
  f.hundreds = 1;
  return f;
}

// One course unit step. The range's ends wrap to each other (359 and 000, or
// 360 and 001); elsewhere units borrow from or carry into tens and tens into
// hundreds, which run 0 to 3.
constexpr CourseDigits course_unit_step(CourseDigits c, int delta, bool zero_start) {
  const CourseDigits first = zero_start ? CourseDigits{0, 0, 0} : CourseDigits{0, 0, 1};
  const CourseDigits last = zero_start ? CourseDigits{3, 5, 9} : CourseDigits{3, 6, 0};
  if (delta < 0) {
    if (c == first) return last;
    if (c.units > 0) return {c.hundreds, c.tens, c.units - 1};
    c.units = 9;
    if (c.tens > 0) return {c.hundreds, c.tens - 1, c.units};
    c.tens = 9;
    c.hundreds = c.hundreds > 0 ? c.hundreds - 1 : 3;
    return c;
  }
  if (c == last) return first;
  if (c.units < 9) return {c.hundreds, c.tens, c.units + 1};
  c.units = 0;
  if (c.tens < 9) return {c.hundreds, c.tens + 1, c.units};
  c.tens = 0;
  c.hundreds = c.hundreds < 3 ? c.hundreds + 1 : 0;
  return c;
}

// ---- The receivers' records ------------------------------------------------------------------

struct NavReceiver {
  DoubleRecord freq_100, freq_10, freq_1, freq_0_1, freq_0_01;  // frequency drums
  DoubleRecord course_100, course_10, course_1;                 // course drums
  IntRecord mhz_counter, course_counter;  // knob positions, for the knob pictures only
  IntRecord vor_dme, power_switch;        // toggles
  IntRecord test_1, test_2, test_3;       // momentary
  IntRecord khz_push;                     // the kHz knob's centre, a toggle
  IntRecord power;                        // the receiver's power condition
};

// clang-format off
inline constexpr NavReceiver nav1_receiver{
    .freq_100 = rec::values(116), .freq_10 = rec::values(117), .freq_1 = rec::values(118),
    .freq_0_1 = rec::values(119), .freq_0_01 = rec::values(120),
    .course_100 = rec::values(121), .course_10 = rec::values(122), .course_1 = rec::values(123),
    .mhz_counter = rec::steppers(9), .course_counter = rec::steppers(8),
    .vor_dme = rec::switches(109), .power_switch = rec::switches(110),
    .test_1 = rec::buttons(40), .test_2 = rec::buttons(41), .test_3 = rec::buttons(42),
    .khz_push = rec::buttons(47),
    .power = rec::conditions(8)};
inline constexpr NavReceiver nav2_receiver{
    .freq_100 = rec::values(135), .freq_10 = rec::values(136), .freq_1 = rec::values(137),
    .freq_0_1 = rec::values(138), .freq_0_01 = rec::values(139),
    .course_100 = rec::values(140), .course_10 = rec::values(141), .course_1 = rec::values(142),
    .mhz_counter = rec::steppers(16), .course_counter = rec::steppers(15),
    .vor_dme = rec::switches(117), .power_switch = rec::switches(118),
    .test_1 = rec::buttons(49), .test_2 = rec::buttons(50), .test_3 = rec::buttons(51),
    .khz_push = rec::buttons(48),
    .power = rec::conditions(9)};
// clang-format on

// The drums hold whole numbers; the knobs read them truncated toward zero.
inline FrequencyDigits read_frequency(AircraftState& s, const NavReceiver& rx) {
  return {truncate_to_int(at(s, rx.freq_100).value), truncate_to_int(at(s, rx.freq_10).value),
          truncate_to_int(at(s, rx.freq_1).value), truncate_to_int(at(s, rx.freq_0_1).value),
          truncate_to_int(at(s, rx.freq_0_01).value)};
}
// All five drums, unchanged ones too, from the hundreds down.
inline void write_frequency(AircraftState& s, const NavReceiver& rx, const FrequencyDigits& f) {
  at(s, rx.freq_100).set(f.hundreds);
  at(s, rx.freq_10).set(f.tens);
  at(s, rx.freq_1).set(f.units);
  at(s, rx.freq_0_1).set(f.tenths);
  at(s, rx.freq_0_01).set(f.hundredths);
}
inline CourseDigits read_course(AircraftState& s, const NavReceiver& rx) {
  return {truncate_to_int(at(s, rx.course_100).value), truncate_to_int(at(s, rx.course_10).value),
          truncate_to_int(at(s, rx.course_1).value)};
}
inline void write_course(AircraftState& s, const NavReceiver& rx, const CourseDigits& c) {
  at(s, rx.course_100).set(c.hundreds);
  at(s, rx.course_10).set(c.tens);
  at(s, rx.course_1).set(c.units);
}

// ---- Knob actions (the virtual cockpit's knob faces call these too) ---------------------------

// The MHz knob's 1 MHz step: its counter moves first, then the drums.
template <NavReceiver Rx, int Delta>
void mhz_step(AircraftState& s) {
  const FrequencyDigits f = read_frequency(s, Rx);
  kind_bodies::step_area<Rx.mhz_counter, Delta>(s, 0);
  write_frequency(s, Rx, step_1mhz(f, Delta));
}

template <NavReceiver Rx, int Delta>
void khz_step(AircraftState& s) {
  write_frequency(s, Rx, step_50khz(read_frequency(s, Rx), Delta));
}

// `steps` course unit steps, each moving the knob's counter first; then the
// three drums are written, also after no step at all.
template <NavReceiver Rx, int Delta>
void course_steps(AircraftState& s, int steps) {
  CourseDigits c = read_course(s, Rx);
  const bool zero_start = at(s, shared::course_zero_start).value != 0;
  for (int i = 0; i < steps; ++i) {
    kind_bodies::step_area<Rx.course_counter, Delta>(s, 0);
    c = course_unit_step(c, Delta, zero_start);
  }
  write_course(s, Rx, c);
}

namespace nav_bodies {
// Left button: a 1 MHz step; right button: a 50 kHz step, the counter left alone.
template <NavReceiver Rx, int Delta>
void nav_mhz_knob(AircraftState& s, FLAGS32 flags) {
  if ((flags & MOUSE_RIGHTSINGLE) != 0) {
    khz_step<Rx, Delta>(s);
  } else if ((flags & MOUSE_LEFTSINGLE) != 0) {
    mhz_step<Rx, Delta>(s);
  }
}

template <NavReceiver Rx, int Delta>
void nav_khz_knob(AircraftState& s, FLAGS32 flags) {
  if (has_click(flags)) khz_step<Rx, Delta>(s);
}

// Right button: ten units; left button: one.
template <NavReceiver Rx, int Delta>
void course_knob(AircraftState& s, FLAGS32 flags) {
  const int steps = (flags & MOUSE_RIGHTSINGLE) != 0 ? 10 : (flags & MOUSE_LEFTSINGLE) != 0 ? 1 : 0;
  course_steps<Rx, Delta>(s, steps);
}

// The pop-ups' knob pictures have ten positions; a counter above 9 shows the first.
template <IntRecord Counter>
double popup_knob_position(AircraftState& s) {
  const std::int32_t position = at(s, Counter).value;
  return position > 9 ? 0 : position;
}

// A pop-up face overlay: frame = lighting level while the receiver's power and
// the face choice match, else none; the hidden flag is left alone.
template <IntRecord Power, bool Powered, bool International>
FLOAT64 face_overlay(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  const bool powered = at(s, Power).value != 0;
  const bool international = at(s, shared::indication_option).value != 0;
  return powered == Powered && international == International ? lighting(s) : -1;
}
}  // namespace nav_bodies

// A powered picture in its unlit and lit set: {unlit, lit}, for icon_pair.
template <IntRecord Power, auto Record, int N>
inline constexpr std::array<PELEMENT_CALLBACK, 2> power_pair = {
    power_pair_picture<Power, PowerSet::unlit, kind_bodies::control_picture<value_of<Record>, N>>,
    power_pair_picture<Power, PowerSet::lit, kind_bodies::control_picture<value_of<Record>, N>>};

inline constexpr auto toggle_window_10024 = toggle_window<WINDOW_NAV_RADIOS>;

// ---- One receiver's callbacks ----------------------------------------------------------------

template <NavReceiver Rx>
struct NavReceiverCallbacks {
  // Drums, toggles and test buttons: power pairs.
  static constexpr auto freq_100_img = power_pair<Rx.power, Rx.freq_100, 2>;
  static constexpr auto freq_10_img = power_pair<Rx.power, Rx.freq_10, 2>;
  static constexpr auto freq_1_img = power_pair<Rx.power, Rx.freq_1, 10>;
  static constexpr auto freq_0_1_img = power_pair<Rx.power, Rx.freq_0_1, 10>;
  static constexpr auto freq_0_01_img = power_pair<Rx.power, Rx.freq_0_01, 10>;
  static constexpr auto course_100_img = power_pair<Rx.power, Rx.course_100, 4>;
  static constexpr auto course_10_img = power_pair<Rx.power, Rx.course_10, 10>;
  static constexpr auto course_1_img = power_pair<Rx.power, Rx.course_1, 10>;
  static constexpr auto vor_dme_img = power_pair<Rx.power, Rx.vor_dme, 2>;
  static constexpr auto power_switch_img = power_pair<Rx.power, Rx.power_switch, 2>;
  static constexpr auto test_1_img = power_pair<Rx.power, Rx.test_1, 2>;
  static constexpr auto test_2_img = power_pair<Rx.power, Rx.test_2, 2>;
  static constexpr auto test_3_img = power_pair<Rx.power, Rx.test_3, 2>;

  // Knobs, the same with power on or off: 20 positions on the tile, 10 in the pop-ups.
  static constexpr auto khz_push_img = control_picture<Rx.khz_push, 2>;
  static constexpr auto mhz_knob_img = control_picture<Rx.mhz_counter, 20>;
  static constexpr auto course_knob_img = control_picture<Rx.course_counter, 20>;
  static constexpr auto popup_mhz_knob_img =
      control_picture_of<nav_bodies::popup_knob_position<Rx.mhz_counter>, 10>;
  static constexpr auto popup_course_knob_img =
      control_picture_of<nav_bodies::popup_knob_position<Rx.course_counter>, 10>;

  // The pop-ups' face overlays, drawn in this order over the unpowered Russian face.
  static constexpr auto powered_russian_face =
      element_callback<nav_bodies::face_overlay<Rx.power, true, false>>;
  static constexpr auto unpowered_international_face =
      element_callback<nav_bodies::face_overlay<Rx.power, false, true>>;
  static constexpr auto powered_international_face =
      element_callback<nav_bodies::face_overlay<Rx.power, true, true>>;

  // Mouse.
  static constexpr auto mhz_knob_down = mouse_callback<nav_bodies::nav_mhz_knob<Rx, -1>>;
  static constexpr auto mhz_knob_up = mouse_callback<nav_bodies::nav_mhz_knob<Rx, +1>>;
  static constexpr auto khz_knob_down = mouse_callback<nav_bodies::nav_khz_knob<Rx, -1>>;
  static constexpr auto khz_knob_up = mouse_callback<nav_bodies::nav_khz_knob<Rx, +1>>;
  static constexpr auto course_knob_down = mouse_callback<nav_bodies::course_knob<Rx, -1>>;
  static constexpr auto course_knob_up = mouse_callback<nav_bodies::course_knob<Rx, +1>>;
  static constexpr auto vor_dme_click = toggle<Rx.vor_dme>;
  static constexpr auto power_switch_click = toggle<Rx.power_switch>;
  static constexpr auto test_1_click = push_button<Rx.test_1>;
  static constexpr auto test_2_click = push_button<Rx.test_2>;
  static constexpr auto test_3_click = push_button<Rx.test_3>;
  static constexpr auto khz_push_click = toggle<Rx.khz_push>;

  // Tooltip texts.
  static constexpr auto vor_dme_tip = text_tip<Rx.vor_dme>;
  static constexpr auto power_switch_tip = text_tip<Rx.power_switch>;
  static constexpr auto test_1_tip = text_tip<Rx.test_1>;
  static constexpr auto test_2_tip = text_tip<Rx.test_2>;
  static constexpr auto test_3_tip = text_tip<Rx.test_3>;
  static constexpr auto khz_push_tip = text_tip<Rx.khz_push>;
  static constexpr auto mhz_counter_tip = text_tip<Rx.mhz_counter>;
  static constexpr auto course_counter_tip = text_tip<Rx.course_counter>;
};

using nav1 = NavReceiverCallbacks<nav1_receiver>;
using nav2 = NavReceiverCallbacks<nav2_receiver>;

}  // namespace tarvik::side_walls
