// The 3D cockpit's single lamps: one lens each, dark or lit under the panel
// lighting. A strip holds a dark and a lit frame per lighting level.
#pragma once

#include <cstdint>

#include "lamp.h"
#include "texture_gauges.h"

namespace tarvik::vc {

// Frame 2 x lighting level for the dark lens, + 1 for the lit one.
inline double lens_frame(AircraftState& s, bool lit) { return 2 * lighting(s) + (lit ? 1 : 0); }

namespace lens_bodies {
// The lamp rule on lamp_signal[K], written into lamp_shown[K]. Every lens is
// tested by buttons[11] or buttons[20] under conditions[0], whatever test
// button or power the 2D lamp of the same signal has.
template <int K>
FLOAT64 lamp_rule_lens(AircraftState& s, ELEMENT_HEADER& e) {
  const std::int32_t state =
      lamp_state(s, e, at(s, rec::lamp_signal(K)), at(s, rec::lamp_shown(K)), lamp_family::B);
  return lens_frame(s, state != 0);
}

// A lens lit while a record that something else computes is non-zero; its
// flags are left alone.
template <auto Record>
FLOAT64 value_lens(AircraftState& s, ELEMENT_HEADER&) {
  return lens_frame(s, at(s, Record).value != 0);
}
}  // namespace lens_bodies

// `lamp_shown_<K>_lamp`.
template <int K>
inline constexpr PELEMENT_CALLBACK lamp_rule_lens =
    element_callback<lens_bodies::lamp_rule_lens<K>>;
template <auto Record>
inline constexpr PELEMENT_CALLBACK value_lens = element_callback<lens_bodies::value_lens<Record>>;

// Lens strips, eight frames each.
inline constexpr ID kPaleYellowLens = 9001;
inline constexpr ID kGreenLens = 9013;
inline constexpr ID kRedLens = 9021;
inline constexpr ID kYellowLens = 9029;
inline constexpr UINT32 kLensSize = 55;

constexpr TextureRow lens_lamp(PCSTRINGZ name, ID strip, PELEMENT_CALLBACK lens) {
  return picture_strip(name, strip, kLensSize, 8, lens);
}

}  // namespace tarvik::vc
