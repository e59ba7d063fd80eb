// The controls that the flight-instrument panel (p0_4) shares with the pop-up
// instruments (p0_7 to p0_12): both halves of the knobs and selectors, the
// course knob, the attitude indicator's button, the pop-ups' window toggles and
// the instruments' tooltips. The co-pilot view and the virtual cockpit reuse
// them too.
#pragma once

#include "kinds.h"
#include "panel_windows.h"

namespace tarvik {

// ---- Course knob ------------------------------------------------------------------------
// A left click turns the course by 1, a right click by 10; every call (press,
// drag, repeat, release) also steps the knob's picture counter once.
namespace kind_bodies {
template <DoubleRecord Course, IntRecord Knob, int Direction>
void course_knob(AircraftState& s, FLAGS32 flags) {
  DoubleControl& course = at(s, Course);
  const double step = (flags & MOUSE_LEFTSINGLE) ? 1.0 : (flags & MOUSE_RIGHTSINGLE) ? 10.0 : 0.0;
  if (step != 0.0) {
    if constexpr (Direction > 0) {
      course.add(step);
    } else {
      course.subtract(step);
    }
  }
  IntControl& knob = at(s, Knob);
  knob.value = wrapping_add(knob.value, Direction);
  knob.commit();
}
}  // namespace kind_bodies

template <DoubleRecord Course, IntRecord Knob, int Direction>
inline constexpr PMOUSE_FUNCTION course_knob =
    mouse_callback<kind_bodies::course_knob<Course, Knob, Direction>>;

inline constexpr auto course_knob_down = course_knob<rec::readings(60), rec::knobs(3), -1>;
inline constexpr auto course_knob_up = course_knob<rec::readings(60), rec::knobs(3), +1>;

// ---- Knobs and selectors: one step per call ----------------------------------------------
inline constexpr auto knobs_0_down = step_area<rec::knobs(0), -1>;
inline constexpr auto knobs_0_up = step_area<rec::knobs(0), +1>;
inline constexpr auto knobs_4_down = step_area<rec::knobs(4), -1>;
inline constexpr auto knobs_4_up = step_area<rec::knobs(4), +1>;
inline constexpr auto selectors_0_down = step_area<rec::selectors(0), -1>;
inline constexpr auto selectors_0_up = step_area<rec::selectors(0), +1>;
inline constexpr auto selectors_1_down = step_area<rec::selectors(1), -1>;
inline constexpr auto selectors_1_up = step_area<rec::selectors(1), +1>;

// The main attitude indicator's push button.
inline constexpr auto btn_KNB03_click = push_button<rec::buttons(15)>;

// ---- Pop-up windows -----------------------------------------------------------------------
inline constexpr auto toggle_window_10010 = toggle_window<WINDOW_ALTIMETER>;
inline constexpr auto toggle_window_10011 = toggle_window<WINDOW_RMI>;
inline constexpr auto toggle_window_10012 = toggle_window<WINDOW_HSI_CAPTAIN>;
inline constexpr auto toggle_window_10017 = toggle_window<WINDOW_ATTITUDE>;
inline constexpr auto toggle_window_10018 = toggle_window<WINDOW_VSI>;
inline constexpr auto toggle_window_10110 = toggle_window<WINDOW_AIRSPEED>;

// ---- Tooltips -----------------------------------------------------------------------------
inline constexpr auto rd_Pri16_1_tip = text_tip<rec::readings(27)>;  // airspeed
inline constexpr auto rd_Pri16_2_tip = text_tip<rec::readings(67)>;  // altimeter
inline constexpr auto rd_Pri17_tip = text_tip<rec::readings(40)>;    // attitude
inline constexpr auto rd_Pri18_2_tip = text_tip<rec::readings(60)>;  // course
inline constexpr auto rd_Pri25_tip = text_tip<rec::readings(47)>;    // turn needle
inline constexpr auto rd_Pri26_tip = text_tip<rec::readings(59)>;    // radio magnetic indicator
inline constexpr auto btn_KNB03_tip = text_tip<rec::buttons(15)>;
inline constexpr auto knb_Ovc08_tip = text_tip<rec::knobs(0)>;

}  // namespace tarvik
