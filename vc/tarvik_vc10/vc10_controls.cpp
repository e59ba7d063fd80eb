#include "vc10_controls.h"

#include "gauge_table.h"

namespace tarvik::vc {

constinit TextureGauges<vc10_controls> vc10_control_gauges;

namespace {
FLOAT64 pressure_scale_face(AircraftState& s, ELEMENT_HEADER&) {
  const bool russian = at(s, shared::indication_option).value == 0.0;
  return lighting(s) + (russian ? 4 : 0);
}
}  // namespace

FLOAT64 FSAPI SCLVD10PRESS_face_cb(PELEMENT_HEADER element) {
  return element_callback<pressure_scale_face>(element);
}

// SCLVD10PRESS (227): the unlit face, then eight frames over it; a mouse list
// without any area.
GAUGEHDR SCLVD10PRESS_header;
namespace {
constexpr auto SCLVD10PRESS_mouse = mouse_list();
Gauge SCLVD10PRESS{SCLVD10PRESS_header, "SCLVD10PRESS", 227,
                   elements(background(60185), icon(60186, {0, 0}, 8, SCLVD10PRESS_face_cb)),
                   SCLVD10PRESS_mouse};
}  // namespace

}  // namespace tarvik::vc
