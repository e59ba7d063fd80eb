// What the pop-up instruments show beyond the flight-instrument panel's
// formulas: the choice between international and Russian faces, the radio
// magnetic indicator's source labels and selector knobs, the course indicator's
// deviation bars and card, and the attitude indicator's knob. The co-pilot's
// course indicator and the virtual cockpit reuse them.
#pragma once

#include <array>
#include <cstdint>

#include "kinds.h"

namespace tarvik::main_view {

// ---- Faces ----------------------------------------------------------------------------------

// values[3]: international faces and labels while non-zero, Russian ones at 0.
inline bool international_face(AircraftState& s) {
  return at(s, shared::indication_option).value != 0;
}

enum class Face { international, russian };

inline bool face_shown(AircraftState& s, Face face) {
  return international_face(s) == (face == Face::international);
}

// One value on the international face, another on the Russian face.
template <ValueOf International, ValueOf Russian>
double on_face(AircraftState& s) {
  return international_face(s) ? International(s) : Russian(s);
}

// The international overlay drawn over a face; hidden on the Russian face.
inline constexpr auto lit_indication_overlay_cb = indication_overlay;
inline constexpr auto course_glide_indicator_overlay = indication_overlay;

namespace popup_bodies {
// A drum of one face only: hidden (value 0) on the other face, else a lighting
// variant in the show_if_equal form.
template <int K, Face Shown, ValueOf Value>
FLOAT64 face_drum(AircraftState& s, ELEMENT_HEADER& e) {
  if (!face_shown(s, Shown)) {
    e.image_flags |= IMAGE_HIDDEN;
    return 0;
  }
  return kind_bodies::lighting_variant_shown_if_equal<K, Value>(s, e);
}

// A needle of one face only: lit by the lighting level, shown at its own level
// on its own face, else hidden with value 0.
template <int K, Face Shown, ValueOf Value>
FLOAT64 face_needle(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  if (lighting(s) == K && face_shown(s, Shown)) {
    e.image_flags &= ~IMAGE_HIDDEN;
    return Value(s);
  }
  e.image_flags |= IMAGE_HIDDEN;
  return 0;
}
}  // namespace popup_bodies

template <Face Shown, ValueOf Value>
inline constexpr std::array<PELEMENT_CALLBACK, 4> face_drum_variants = {
    element_callback<popup_bodies::face_drum<0, Shown, Value>>,
    element_callback<popup_bodies::face_drum<1, Shown, Value>>,
    element_callback<popup_bodies::face_drum<2, Shown, Value>>,
    element_callback<popup_bodies::face_drum<3, Shown, Value>>,
};
template <Face Shown, ValueOf Value>
inline constexpr std::array<PELEMENT_CALLBACK, 4> face_needle_variants = {
    element_callback<popup_bodies::face_needle<0, Shown, Value>>,
    element_callback<popup_bodies::face_needle<1, Shown, Value>>,
    element_callback<popup_bodies::face_needle<2, Shown, Value>>,
    element_callback<popup_bodies::face_needle<3, Shown, Value>>,
};

// ---- Radio magnetic indicator: needle-source selectors ----------------------------------------

// The label picture of a selector position, among the six of one lighting
// level: ADF-1, ADF-2, their Russian names, VOR-1, VOR-2. A position the
// selector does not have has no label (-1).
constexpr int rmi_source_label(std::int32_t position, bool international) {
  switch (position) {
    case 0:
      return international ? 0 : 2;
    case 1:
      return 4;
    case 2:
      return 5;
    case 3:
      return international ? 1 : 3;
    default:
      return -1;
  }
}

// The selector knob's picture of a position, among the four of one lighting
// level; -1 for a position the knob does not have.
constexpr int rmi_knob_picture(std::int32_t position) {
  constexpr std::array<int, 4> picture = {3, 0, 1, 2};
  return position >= 0 && position < static_cast<std::int32_t>(picture.size()) ? picture[position]
                                                                               : -1;
}

namespace popup_bodies {
// The label face follows the truncated values[3]. An unknown position shows no
// label at all rather than a frame of another lighting level's set.
template <IntRecord Selector>
FLOAT64 rmi_source_label_img(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  const bool international = truncate_to_int(at(s, shared::indication_option).value) != 0;
  const int label = rmi_source_label(at(s, Selector).value, international);
  return label < 0 ? -1 : lighting(s) * 6 + label;
}

template <IntRecord Selector>
FLOAT64 rmi_selector_knob_img(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  const int picture = rmi_knob_picture(at(s, Selector).value);
  return picture < 0 ? -1 : picture + lighting(s) * 4;
}
}  // namespace popup_bodies

template <IntRecord Selector>
inline constexpr PELEMENT_CALLBACK rmi_source_label_img =
    element_callback<popup_bodies::rmi_source_label_img<Selector>>;
template <IntRecord Selector>
inline constexpr PELEMENT_CALLBACK rmi_selector_knob_img =
    element_callback<popup_bodies::rmi_selector_knob_img<Selector>>;

// ---- Course and glide-path indicator ------------------------------------------------------------

// A deviation bar moves half a pixel (slider scale 0.25) per whole unit of its
// reading: truncated first, then doubled where no int32 can overflow.
template <DoubleRecord Deviation>
double deviation_bar(AircraftState& s) {
  return 2.0 * truncate_to_int(at(s, Deviation).value);
}

// The course card turns against the course set.
template <DoubleRecord Course>
double course_card_turn(AircraftState& s) {
  return -at(s, Course).value;
}

// ---- Attitude indicator -------------------------------------------------------------------

// The knob turns 18 degrees per step, 20 steps a turn; the product is exact for
// every int32 position.
template <IntRecord Knob>
double knob_turn(AircraftState& s) {
  return 18.0 * at(s, Knob).value;
}

}  // namespace tarvik::main_view
