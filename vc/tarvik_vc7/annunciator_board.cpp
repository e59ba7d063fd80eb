#include "annunciator_board.h"

namespace tarvik::vc {

double annunciator_frame(const AircraftState& s, const IntControl& shown) {
  // Both truncate towards zero: an indication option of 0.5 shows Russian
  // lettering here, while the label overlays count it as international.
  const int lighting_level = truncate_to_int(s.values[2].value);
  const int russian = truncate_to_int(s.values[3].value) == 0 ? 1 : 0;
  const int state = shown.value == 0 ? 0 : (s.switches[7].value != 0 ? 2 : 1);
  // In double: a lighting level at the int32 limit must not overflow.
  return 12.0 * russian + 3.0 * lighting_level + state;
}

}  // namespace tarvik::vc
