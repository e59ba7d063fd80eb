/*
 * Defines the texture element callbacks, each one wrapping a body in `element_callback`; the
 * lettering test reads `values[3]`, where any non-zero value means international lettering.
 */
#include "texture_pictures.h"

namespace tarvik::vc {
namespace {

bool international(const AircraftState& s) { return s.values[3].value != 0.0; }

FLOAT64 lighting_frame(AircraftState& s, ELEMENT_HEADER&) { return lighting(s); }

FLOAT64 cover_language(AircraftState& s, ELEMENT_HEADER&) {
  // For lighting level 3, international lettering gives frame 7 and Russian lettering gives frame
  // 6.
  return 2 * lighting(s) + (international(s) ? 1 : 0);
}

}  // namespace

FLOAT64 FSAPI lighting_frame_cb(PELEMENT_HEADER element) {
  return element_callback<lighting_frame>(element);
}
FLOAT64 FSAPI indication_overlay_cb(PELEMENT_HEADER element) {
  return element_callback<
      kind_bodies::language_layer<Lettering::international, Brightness::untouched>>(element);
}
FLOAT64 FSAPI russian_overlay_cb(PELEMENT_HEADER element) {
  return element_callback<kind_bodies::language_layer<Lettering::russian, Brightness::untouched>>(
      element);
}
FLOAT64 FSAPI cover_language_cb(PELEMENT_HEADER element) {
  return element_callback<cover_language>(element);
}

}  // namespace tarvik::vc
