/*
 * Defines the constant-initialized gauge set for the nine knob-face rows, MPV01 to MPV09.
 */
#include "nav_knob_faces.h"

namespace tarvik::vc {

constinit TextureGauges<vc11_knob_faces> vc11_knob_face_gauges;

}  // namespace tarvik::vc
