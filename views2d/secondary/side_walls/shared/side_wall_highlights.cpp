#include "side_wall_highlights.h"

namespace tarvik::side_walls {

int circuit_breaker_hover = 0;

namespace highlight_bodies {

void clear_left_wall_highlights(AircraftState& s, FLAGS32 flags) {
  if (!has_move(flags)) return;
  at(s, hover_p6_1).set(0.0);
  circuit_breaker_hover = 0;
}

void clear_circuit_breaker_highlight(AircraftState&, FLAGS32 flags) {
  if (has_move(flags)) circuit_breaker_hover = 0;
}

// As a view hotspot's highlight: frame 0 while hovered, none otherwise.
FLOAT64 circuit_breaker_highlight(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  return circuit_breaker_hover - 1;
}

}  // namespace highlight_bodies
}  // namespace tarvik::side_walls
