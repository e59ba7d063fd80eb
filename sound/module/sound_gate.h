// The gate that the systems module holds over every sound of this module.
#pragma once

#include "aircraft_state.h"
#include "conversions.h"
#include "win32.h"

namespace tarvik::sound {

// Sounds are heard only while values[22] is set and values[15] is 1 or 2; the
// clips keep playing, muted, otherwise.
inline bool sounds_audible(const AircraftState& state) {
  const int mode = truncate_to_int(state.values[15].value);
  const int enabled = truncate_to_int(state.values[22].value);
  return enabled != 0 && (mode == 1 || mode == 2);
}

inline constexpr LONG kSilentVolume = -10000;  // hundredths of a decibel
inline constexpr LONG kFullVolume = 0;

}  // namespace tarvik::sound
