/*
 * Clamps readings[97], the cabin climb rate, to -10 .. 10 for readings_97_needle; for example,
 * 14.2 gives 10.
 */
#include "copilot_panel.h"

namespace tarvik::copilot_view {

double cabin_climb_rate(AircraftState& s) {
  const double rate = s.readings[97].value;
  if (rate > 10) return 10;
  if (rate < -10) return -10;
  return rate;
}

}  // namespace tarvik::copilot_view
