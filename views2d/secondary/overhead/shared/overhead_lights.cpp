#include "overhead_lights.h"

namespace tarvik::overhead_view {

std::int32_t fire_switch_after_click(std::int32_t position, FLAGS32 mouse_flags) {
  // A right click opens the cover from either closed state (from 3 with the
  // switch up) and closes it from either open state, always to 3.
  if ((mouse_flags & MOUSE_RIGHTSINGLE) != 0) {
    switch (position) {
      case 0:
        return 1;
      case 1:
      case 2:
        return 3;
      case 3:
        return 2;
      default:
        return position;
    }
  }
  if ((mouse_flags & MOUSE_LEFTSINGLE) != 0) {
    switch (position) {
      case 1:
        return 2;
      case 2:
        return 1;
      default:
        return position;
    }
  }
  return position;
}

}  // namespace tarvik::overhead_view
