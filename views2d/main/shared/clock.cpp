/*
 * Turns the clock's time readings into the hand angles that the lighting variants in clock.h draw.
 */
#include "clock.h"

namespace tarvik::main_view {

// Readings 3 and 30 give 90 + 15 - 90 = 15 degrees.
double clock_hour_hand_angle(AircraftState& s) {
  return 30 * s.readings[6].value + s.readings[5].value / 2 - 90;
}

double clock_minute_hand_angle(AircraftState& s) {
  return 6 * s.readings[5].value + s.readings[4].value / 10 - 90;
}

double clock_lower_hand_angle(AircraftState& s) { return s.readings[3].value * 12 - 90; }

}  // namespace tarvik::main_view
