// The NAV receivers' separate knob faces of the 3D cockpit, MPV01 to MPV09. They
// turn the same drums with the same digit arithmetic as the side walls' knobs,
// one step per click: the left button steps down, the right button up.
#pragma once

#include "nav_receivers.h"
#include "texture_gauges.h"

namespace tarvik::vc {

namespace knob_face_bodies {
using side_walls::NavReceiver;

template <NavReceiver Rx, int Delta>
void course_unit(AircraftState& s, FLAGS32) {
  side_walls::course_steps<Rx, Delta>(s, 1);
}
template <NavReceiver Rx, int Delta>
void one_mhz(AircraftState& s, FLAGS32) {
  side_walls::mhz_step<Rx, Delta>(s);
}
// The kHz faces have a counter of their own, which moves first.
template <NavReceiver Rx, IntRecord Counter, int Delta>
void fifty_khz(AircraftState& s, FLAGS32 flags) {
  tarvik::kind_bodies::step_area<Counter, Delta>(s, flags);
  side_walls::khz_step<Rx, Delta>(s);
}

// A frequency face steps on a click; any other call (drag, repeat, release)
// writes the drums back as they are.
template <NavReceiver Rx, MouseBody Down, MouseBody Up>
void frequency_face(AircraftState& s, FLAGS32 flags) {
  if (has_click(flags)) {
    tarvik::kind_bodies::by_button<Down, Up>(s, flags);
  } else {
    side_walls::write_frequency(s, Rx, side_walls::read_frequency(s, Rx));
  }
}
}  // namespace knob_face_bodies

// One course unit per click; drags, repeats and releases do nothing.
template <side_walls::NavReceiver Rx>
inline constexpr PMOUSE_FUNCTION course_knob_face =
    by_button<knob_face_bodies::course_unit<Rx, -1>, knob_face_bodies::course_unit<Rx, +1>>;
template <side_walls::NavReceiver Rx>
inline constexpr PMOUSE_FUNCTION mhz_knob_face =
    mouse_callback<knob_face_bodies::frequency_face<Rx, knob_face_bodies::one_mhz<Rx, -1>,
                                                    knob_face_bodies::one_mhz<Rx, +1>>>;
template <side_walls::NavReceiver Rx, IntRecord Counter>
inline constexpr PMOUSE_FUNCTION khz_knob_face = mouse_callback<
    knob_face_bodies::frequency_face<Rx, knob_face_bodies::fifty_khz<Rx, Counter, -1>,
                                     knob_face_bodies::fifty_khz<Rx, Counter, +1>>>;
// The kHz knob's centre push flips on a click alone: its area also takes the
// release, which would flip it straight back.
template <IntRecord Push>
inline constexpr PMOUSE_FUNCTION push_face =
    by_button<kind_bodies::toggle<Push>, kind_bodies::toggle<Push>>;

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
