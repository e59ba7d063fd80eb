// The main instrument panel's own pictures and controls, where the 3D panel
// differs from its 2D twins: its pictures are lit by their artwork alone (no
// bright flag), its knobs are one area each, turned down by the left button and
// up by the right one.
#pragma once

#include "course_system.h"
#include "gauge_table.h"
#include "kinds.h"
#include "popup_instruments.h"
#include "texture_pictures.h"

namespace tarvik::vc {

namespace main_panel_bodies {
// A course indicator's flag: frame = lighting level while the flag record is
// exactly 0, else no frame; the hidden flag stays as it is.
template <DoubleRecord Flag>
FLOAT64 flag(AircraftState& s, ELEMENT_HEADER&) {
  return at(s, Flag).value == 0 ? lighting(s) : -1;
}

// The radio magnetic indicator's source label for a selector's position, with
// the 2D indicator's labels and face test; an unknown position has no label.
template <IntRecord Selector>
FLOAT64 source_label(AircraftState& s, ELEMENT_HEADER&) {
  const bool international = truncate_to_int(at(s, shared::indication_option).value) != 0;
  const int label = main_view::rmi_source_label(at(s, Selector).value, international);
  return label < 0 ? -1 : 6.0 * truncate_to_int(lighting(s)) + label;
}

// The course-system box's latitude dial, variant K of the set drawn while the
// box's panel lighting is off (Lit false) or on; any other variant is hidden at 0.
template <int K, bool Lit>
FLOAT64 latitude_dial(AircraftState& s, ELEMENT_HEADER& e) {
  if (lighting(s) != K || copilot_view::course_system_lit(s) != Lit) {
    e.image_flags |= IMAGE_HIDDEN;
    return 0;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  return copilot_view::latitude_scale_turn(s);
}

// A lettered picture of the course-system box, drawn only with its lettering:
// a dark and a lit frame per lighting level. Any non-zero record shows the lit
// frame, so no value can reach another lighting level's frames.
template <IntRecord Record, Lettering Shows>
FLOAT64 lettered_on_off(AircraftState& s, ELEMENT_HEADER& e) {
  const bool international = at(s, shared::indication_option).value != 0;
  if (international != (Shows == Lettering::international)) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  return lighting(s) * 2 + (at(s, Record).value != 0 ? 1 : 0);
}

// The HSI's course knob, a step of the course and of the knob's picture: the
// course first going down, the picture first going up.
inline void course_knob_down(AircraftState& s, FLAGS32 flags) {
  kind_bodies::step_area<rec::readings(60), -1>(s, flags);
  kind_bodies::step_area<rec::knobs(3), -1>(s, flags);
}
inline void course_knob_up(AircraftState& s, FLAGS32 flags) {
  kind_bodies::step_area<rec::knobs(3), +1>(s, flags);
  kind_bodies::step_area<rec::readings(60), +1>(s, flags);
}
}  // namespace main_panel_bodies

// ---- Pictures --------------------------------------------------------------------------------

template <DoubleRecord Flag>
inline constexpr PELEMENT_CALLBACK vc_flag_cb = element_callback<main_panel_bodies::flag<Flag>>;
template <IntRecord Selector>
inline constexpr PELEMENT_CALLBACK position_frame_cb =
    element_callback<main_panel_bodies::source_label<Selector>>;
template <bool Lit>
inline constexpr std::array<PELEMENT_CALLBACK, 4> dial_needle_cb = {
    element_callback<main_panel_bodies::latitude_dial<0, Lit>>,
    element_callback<main_panel_bodies::latitude_dial<1, Lit>>,
    element_callback<main_panel_bodies::latitude_dial<2, Lit>>,
    element_callback<main_panel_bodies::latitude_dial<3, Lit>>,
};
template <IntRecord Record, Lettering Shows>
inline constexpr PELEMENT_CALLBACK lettered_on_off_cb =
    element_callback<main_panel_bodies::lettered_on_off<Record, Shows>>;

// The two elements of a lit texture and a label overlay, for the textures
// that draw pictures of their own besides.
constexpr ElementRows<2> lit_texture_elements(ID bitmap) {
  return {static_picture(bitmap, {0, 0}), icon(bitmap, {0, 0}, 4, lighting_frame_cb)};
}
constexpr ELEMENT_HEADER label_overlay(ID bitmap, PIXPOINT at = {0, 0}) {
  return icon(bitmap, at, 4, indication_overlay_cb);
}

// ---- Controls and tooltips ---------------------------------------------------------------------

// The HSI's course knob: a left click turns the course and the knob's picture
// down by 1, a right click up by 1; other events do nothing.
inline constexpr PMOUSE_FUNCTION vc_course_knob =
    by_button<main_panel_bodies::course_knob_down, main_panel_bodies::course_knob_up>;
// A selector knob's one area: a left click turns the selector down one
// position, a right click up; the selector's limits clamp or wrap it.
template <IntRecord Selector>
inline constexpr PMOUSE_FUNCTION vc_selector_step =
    by_button<kind_bodies::step_area<Selector, -1>, kind_bodies::step_area<Selector, +1>>;
// The middle of the three pressure gauges of "Pri24".
inline constexpr auto rd_Pri24_3_tip = text_tip<rec::readings(53)>;

}  // namespace tarvik::vc
