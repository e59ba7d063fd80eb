// The co-pilot's instrument panel: its instruments' formulas and the callbacks
// of its elements, controls, warning lamps and tooltips. The course and glide
// pop-up and the virtual cockpit reuse them.
#pragma once

#include "kinds.h"

namespace tarvik::copilot_view {

// ---- Instrument formulas -----------------------------------------------------------------------

// The cabin climb rate, held to the dial's -10 .. 10; both ends point the same way.
double cabin_climb_rate(AircraftState& s);

}  // namespace tarvik::copilot_view
