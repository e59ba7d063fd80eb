// The NAV receivers' separate knob faces of the 3D cockpit, MPV01 to MPV09. They
// turn the same drums with the same digit arithmetic as the side walls' knobs,
// one step per click: the left button steps down, the right button up.
#pragma once

#include "nav_receivers.h"
#include "texture_gauges.h"

namespace tarvik::vc {

namespace knob_face_bodies {
using side_walls::NavReceiver;

inline bool left_button(FLAGS32 flags) { return (flags & MOUSE_LEFTSINGLE) != 0; }
inline bool right_button(FLAGS32 flags) { return (flags & MOUSE_RIGHTSINGLE) != 0; }

// One course unit per click; drags, repeats and releases do nothing.
template <NavReceiver Rx>
void course_knob_face(AircraftState& s, FLAGS32 flags) {
  if (left_button(flags)) {
    side_walls::course_steps<Rx, -1>(s, 1);
  } else if (right_button(flags)) {
    side_walls::course_steps<Rx, +1>(s, 1);
  }
}

// One MHz per click; any other call writes the drums back as they are.
template <NavReceiver Rx>
void mhz_knob_face(AircraftState& s, FLAGS32 flags) {
  if (left_button(flags)) {
    side_walls::mhz_step<Rx, -1>(s);
  } else if (right_button(flags)) {
    side_walls::mhz_step<Rx, +1>(s);
  } else {
    side_walls::write_frequency(s, Rx, side_walls::read_frequency(s, Rx));
  }
}

// 50 kHz per click, the knob's own counter moving first; any other call
// writes the drums back as they are.
template <NavReceiver Rx, IntRecord Counter>
void khz_knob_face(AircraftState& s, FLAGS32 flags) {
  if (left_button(flags)) {
    tarvik::kind_bodies::step_area<Counter, -1>(s, flags);
    side_walls::khz_step<Rx, -1>(s);
  } else if (right_button(flags)) {
    tarvik::kind_bodies::step_area<Counter, +1>(s, flags);
    side_walls::khz_step<Rx, +1>(s);
  } else {
    side_walls::write_frequency(s, Rx, side_walls::read_frequency(s, Rx));
  }
}

// The kHz knob's centre push flips on the click alone: its area also takes the
// release, which would flip it straight back.
template <IntRecord Push>
void push_face(AircraftState& s, FLAGS32 flags) {
  if (has_click(flags)) tarvik::kind_bodies::toggle<Push>(s, flags);
}
}  // namespace knob_face_bodies

template <side_walls::NavReceiver Rx>
inline constexpr PMOUSE_FUNCTION course_knob_face =
    mouse_callback<knob_face_bodies::course_knob_face<Rx>>;
template <side_walls::NavReceiver Rx>
inline constexpr PMOUSE_FUNCTION mhz_knob_face =
    mouse_callback<knob_face_bodies::mhz_knob_face<Rx>>;
template <side_walls::NavReceiver Rx, IntRecord Counter>
inline constexpr PMOUSE_FUNCTION khz_knob_face =
    mouse_callback<knob_face_bodies::khz_knob_face<Rx, Counter>>;
template <IntRecord Push>
inline constexpr PMOUSE_FUNCTION push_face = mouse_callback<knob_face_bodies::push_face<Push>>;

// A knob face (81 x 81) with its area over the whole face.
inline constexpr UINT32 kKnobFaceSize = 81;
constexpr TextureRow knob_face(PCSTRINGZ name, ID bitmap, PMOUSE_FUNCTION click,
                               PTOOLTIP_TEXT_CALLBACK tip) {
  return bright_lit_texture(name, bitmap, kKnobFaceSize)
      .with(click_area(kKnobFaceSize, MOUSE_CLICK_DRAG_REPEAT_RELEASE, click, tip));
}

using side_walls::nav1;
using side_walls::nav1_receiver;
using side_walls::nav2;
using side_walls::nav2_receiver;

// clang-format off
inline constexpr TextureRow vc11_knob_faces[] = {
    bright_lit_texture("MPV01", 60577, 557),
    knob_face("MPV02", 13001, course_knob_face<nav1_receiver>, nav1::course_counter_tip),
    knob_face("MPV03", 17001, course_knob_face<nav2_receiver>, nav2::course_counter_tip),
    knob_face("MPV04", 41001, mhz_knob_face<nav1_receiver>, nav1::mhz_counter_tip),
    knob_face("MPV06", 45001, khz_knob_face<nav1_receiver, rec::steppers(14)>, text_tip<rec::steppers(14)>),
    knob_face("MPV05", 41001, mhz_knob_face<nav2_receiver>, nav2::mhz_counter_tip),
    knob_face("MPV07", 5001, push_face<nav1_receiver.khz_push>, nav1::khz_push_tip),
    knob_face("MPV08", 5005, push_face<nav2_receiver.khz_push>, nav2::khz_push_tip),
    knob_face("MPV09", 45001, khz_knob_face<nav2_receiver, rec::steppers(20)>, text_tip<rec::steppers(20)>),
};
// clang-format on

extern TextureGauges<vc11_knob_faces> vc11_knob_face_gauges;

}  // namespace tarvik::vc
