// The annunciator lamp rule: a lamp is lit while lamp power is on and either its
// signal is set or one of its family's test buttons is pressed with lamp-test
// power on; the lit state is the annunciator dimmer + 1. The callback writes the
// decided state into the lamp's shown record and returns its frame.
#pragma once

#include <cstdint>

#include "kinds.h"

namespace tarvik {

// The test buttons and power of each lamp family.
struct LampFamily {
  IntRecord test_button_1;
  IntRecord test_button_2;  // same as the first where a family has one button
  IntRecord power;
  IntRecord alternate_power;  // same as power except in family B'
  constexpr bool operator==(const LampFamily&) const = default;
};

namespace lamp_family {
constexpr LampFamily A{rec::buttons(9), rec::buttons(9), rec::conditions(0), rec::conditions(0)};
constexpr LampFamily B{rec::buttons(11), rec::buttons(20), rec::conditions(0), rec::conditions(0)};
constexpr LampFamily B_prime{rec::buttons(11), rec::buttons(20), rec::conditions(0),
                             rec::conditions(1)};
constexpr LampFamily C{rec::buttons(10), rec::buttons(10), rec::conditions(0), rec::conditions(0)};
constexpr LampFamily D{rec::buttons(32), rec::buttons(32), rec::conditions(0), rec::conditions(0)};
constexpr LampFamily E{rec::buttons(52), rec::buttons(52), rec::conditions(0), rec::conditions(0)};
}  // namespace lamp_family

// Decides the lamp's state (0 dark, else the annunciator dimmer + 1), sets the
// bright flag as the rule says and commits the state into `shown`.
std::int32_t lamp_state(AircraftState& s, ELEMENT_HEADER& e, const IntControl& signal,
                        IntControl& shown, const LampFamily& family);

// Decides the lamp's state, commits it into `shown` and returns its frame
// (lighting × frames_per_level + state).
FLOAT64 lamp_frame(AircraftState& s, ELEMENT_HEADER& e, const IntControl& signal, IntControl& shown,
                   const LampFamily& family, int frames_per_level = 3);

namespace kind_bodies {
template <IntRecord Signal, IntRecord Shown, LampFamily Family, int FramesPerLevel>
FLOAT64 lamp(AircraftState& s, ELEMENT_HEADER& e) {
  return lamp_frame(s, e, at(s, Signal), at(s, Shown), Family, FramesPerLevel);
}
}  // namespace kind_bodies

// `<shown record>_lamp`.
template <IntRecord Signal, IntRecord Shown, LampFamily Family, int FramesPerLevel = 3>
inline constexpr PELEMENT_CALLBACK lamp =
    element_callback<kind_bodies::lamp<Signal, Shown, Family, FramesPerLevel>>;

}  // namespace tarvik
