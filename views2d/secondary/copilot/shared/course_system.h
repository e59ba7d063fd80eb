// The course system's control box: hemisphere, gyro-select and mode switches,
// the spring-loaded test and set-course switches, the latitude knob and dial and
// the two gyro-failure lamps. The side console shows the box small, its pop-up
// large; both drive the same records with these callbacks, and the panel menu
// and the virtual cockpit reuse the window toggle and the tooltips.
#pragma once

#include <cstdint>

#include "kinds.h"
#include "lamp.h"
#include "panel_windows.h"

namespace tarvik::copilot_view {

// conditions[12]: the box's panel lighting; while it is on, the labels and the
// latitude scale are drawn lit.
inline bool course_system_lit(AircraftState& s) { return s.conditions[12].value != 0; }

// The latitude scale makes a full turn per 90 degrees of latitude.
inline double latitude_scale_turn(AircraftState& s) { return s.readings[32].value * 4; }

namespace course_system_bodies {
// The side console's latitude scale, variant K of its unlit or lit set.
template <int K, bool Lit>
FLOAT64 latitude_scale(AircraftState& s, ELEMENT_HEADER& e) {
  if (lighting(s) != K) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  set_bright_by_lighting(s, e);
  if (course_system_lit(s) == Lit) {
    e.image_flags &= ~IMAGE_HIDDEN;
  } else {
    e.image_flags |= IMAGE_HIDDEN;
  }
  return latitude_scale_turn(s);
}

// The pop-up's latitude scale: shown only at its lighting level and with its
// set's panel lighting, else hidden at 0.
template <int K, bool Lit>
FLOAT64 latitude_scale_popup(AircraftState& s, ELEMENT_HEADER& e) {
  if (lighting(s) == K && course_system_lit(s) == Lit) {
    set_bright_by_lighting(s, e);
    e.image_flags &= ~IMAGE_HIDDEN;
    return latitude_scale_turn(s);
  }
  e.image_flags |= IMAGE_HIDDEN;
  return 0;
}

// A gyro-failure lamp on the side console: the lamp rule (family B), drawn from a
// dark and a lit picture per lighting level. Both lit states, with the dimmer at
// day or at night, show the lit picture rather than the next level's first one.
template <IntRecord Signal, IntRecord Shown>
FLOAT64 gyro_failure_lamp(AircraftState& s, ELEMENT_HEADER& e) {
  const std::int32_t state = lamp_state(s, e, at(s, Signal), at(s, Shown), lamp_family::B);
  return lighting(s) * 2 + (state != 0 ? 1 : 0);
}

// A gyro-failure lamp on the pop-up, one picture per face: the raw signal, with
// no lamp rule and no write. Any non-zero signal shows the lit picture.
template <IntRecord Signal, bool International>
FLOAT64 gyro_failure_popup_lamp(AircraftState& s, ELEMENT_HEADER& e) {
  if ((s.values[3].value != 0) != International) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  set_bright_by_lighting(s, e);
  e.image_flags &= ~IMAGE_HIDDEN;
  return truncate_to_int(lighting(s)) * 2.0 + (at(s, Signal).value != 0 ? 1 : 0);
}

// The pop-up's face with all its labels: frames 0-3 international, 4-7 Russian.
inline FLOAT64 face(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  return lighting(s) + (s.values[3].value == 0 ? 4 : 0);
}

// The same face's labels drawn lit, only while the panel lighting is on.
inline FLOAT64 lit_labels(AircraftState& s, ELEMENT_HEADER& e) {
  if (!course_system_lit(s)) return -1;
  return face(s, e);
}

// The side console's label plates: lit pictures while the panel lighting is on.
inline FLOAT64 label_plate(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  return course_system_lit(s) ? lighting(s) * 2 : 0;
}

// The latitude knob: a left click turns the latitude by 1 and the knob's
// picture by one step, a right click by 10 and ten steps; other events do
// nothing. After a step of ten the picture counter comes back into its turn of
// 90 pictures, whose last repeats the first.
template <int Direction>
void latitude_knob(AircraftState& s, FLAGS32 flags) {
  static_assert(Direction == 1 || Direction == -1);
  DoubleControl& latitude = s.readings[32];
  IntControl& knob = s.steppers[0];
  const bool left = (flags & MOUSE_LEFTSINGLE) != 0;
  if (!left && (flags & MOUSE_RIGHTSINGLE) == 0) return;
  const int step = left ? 1 : 10;
  latitude.add(Direction * step);
  knob.value = wrapping_add(knob.value, Direction * step);
  knob.commit();
  if (left) return;
  if (Direction > 0 && knob.value > 89) {
    knob.value = wrapping_add(knob.value, -89);
    knob.commit();
  } else if (Direction < 0 && knob.value < 0) {
    knob.value = wrapping_add(knob.value, 89);
    knob.commit();
  }
}
}  // namespace course_system_bodies

// ---- Elements ----------------------------------------------------------------------------------

template <bool Lit>
inline constexpr std::array<PELEMENT_CALLBACK, 4> latitude_scale_variants = {
    element_callback<course_system_bodies::latitude_scale<0, Lit>>,
    element_callback<course_system_bodies::latitude_scale<1, Lit>>,
    element_callback<course_system_bodies::latitude_scale<2, Lit>>,
    element_callback<course_system_bodies::latitude_scale<3, Lit>>,
};
template <bool Lit>
inline constexpr std::array<PELEMENT_CALLBACK, 4> latitude_scale_popup_variants = {
    element_callback<course_system_bodies::latitude_scale_popup<0, Lit>>,
    element_callback<course_system_bodies::latitude_scale_popup<1, Lit>>,
    element_callback<course_system_bodies::latitude_scale_popup<2, Lit>>,
    element_callback<course_system_bodies::latitude_scale_popup<3, Lit>>,
};
inline constexpr auto rd_Pri66_dial_unlit = latitude_scale_variants<false>;
inline constexpr auto rd_Pri66_dial_lit = latitude_scale_variants<true>;
inline constexpr auto rd_Pri66_popup_dial_unlit = latitude_scale_popup_variants<false>;
inline constexpr auto rd_Pri66_popup_dial_lit = latitude_scale_popup_variants<true>;

inline constexpr auto sw_Pri66_1_img = control_picture<rec::switches(41), 2>;  // hemisphere
inline constexpr auto sw_Pri66_2_img = control_picture<rec::switches(42), 2>;  // mode
inline constexpr auto sw_Pri66_3_img = control_picture<rec::switches(43), 3>;  // test
inline constexpr auto sw_Pri66_4_img = control_picture<rec::switches(44), 3>;  // set course
inline constexpr auto sw_Pri66_5_img = control_picture<rec::switches(45), 2>;  // gyro select
inline constexpr auto stp_Pri66_img = control_picture<rec::steppers(0), 90>;   // latitude knob

inline constexpr auto cond_Pri66_label_img = element_callback<course_system_bodies::label_plate>;
inline constexpr auto lshw_Pri66_1_lamp = element_callback<
    course_system_bodies::gyro_failure_lamp<rec::lamp_signal(20), rec::lamp_shown(20)>>;
inline constexpr auto lshw_Pri66_2_lamp = element_callback<
    course_system_bodies::gyro_failure_lamp<rec::lamp_signal(21), rec::lamp_shown(21)>>;

inline constexpr auto course_system_face_img = element_callback<course_system_bodies::face>;
inline constexpr auto course_system_lit_labels_img =
    element_callback<course_system_bodies::lit_labels>;
// The pop-up's lamps sit the other way round from the side console's: the left
// lamp shows lamp_signal[21] and the right one lamp_signal[20], while each
// place's tooltip names the console's record for that side.
inline constexpr auto course_system_lamp_left_ru_img =
    element_callback<course_system_bodies::gyro_failure_popup_lamp<rec::lamp_signal(21), false>>;
inline constexpr auto course_system_lamp_left_int_img =
    element_callback<course_system_bodies::gyro_failure_popup_lamp<rec::lamp_signal(21), true>>;
inline constexpr auto course_system_lamp_right_ru_img =
    element_callback<course_system_bodies::gyro_failure_popup_lamp<rec::lamp_signal(20), false>>;
inline constexpr auto course_system_lamp_right_int_img =
    element_callback<course_system_bodies::gyro_failure_popup_lamp<rec::lamp_signal(20), true>>;

// ---- Mouse -------------------------------------------------------------------------------------
inline constexpr auto toggle_window_10015 = toggle_window<WINDOW_COURSE_SYSTEM>;
inline constexpr auto sw_Pri66_1_click = toggle<rec::switches(41)>;
inline constexpr auto sw_Pri66_2_click = toggle<rec::switches(42)>;
inline constexpr auto sw_Pri66_5_click = toggle<rec::switches(45)>;
inline constexpr auto sw_Pri66_3_left = spring_position<rec::switches(43), 1>;
inline constexpr auto sw_Pri66_3_right = spring_position<rec::switches(43), 2>;
inline constexpr auto sw_Pri66_4_left = spring_position<rec::switches(44), 1>;
inline constexpr auto sw_Pri66_4_right = spring_position<rec::switches(44), 2>;
inline constexpr auto latitude_knob_dec = mouse_callback<course_system_bodies::latitude_knob<-1>>;
inline constexpr auto latitude_knob_inc = mouse_callback<course_system_bodies::latitude_knob<+1>>;

// ---- Tooltip texts -----------------------------------------------------------------------------
inline constexpr auto sw_Pri66_1_tip = text_tip<rec::switches(41)>;
inline constexpr auto sw_Pri66_2_tip = text_tip<rec::switches(42)>;
inline constexpr auto sw_Pri66_3_tip = text_tip<rec::switches(43)>;
inline constexpr auto sw_Pri66_4_tip = text_tip<rec::switches(44)>;
inline constexpr auto sw_Pri66_5_tip = text_tip<rec::switches(45)>;
inline constexpr auto stp_Pri66_tip = text_tip<rec::steppers(0)>;
inline constexpr auto lsig_Pri66_1_tip = text_tip<rec::lamp_signal(20)>;
inline constexpr auto lsig_Pri66_2_tip = text_tip<rec::lamp_signal(21)>;

}  // namespace tarvik::copilot_view
