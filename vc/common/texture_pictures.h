// The pictures every virtual-cockpit texture is made of. A texture is lit by its
// artwork alone: these callbacks pick the lighting frame and the lettering and
// leave the bright flag as it is.
#pragma once

#include "kinds.h"

namespace tarvik::vc {

// A lit texture's four frames: frame = lighting level.
FLOAT64 FSAPI lighting_frame_cb(PELEMENT_HEADER element);
// A label overlay with the international lettering: frame = lighting level,
// hidden (-1) while the Russian faces are chosen.
FLOAT64 FSAPI indication_overlay_cb(PELEMENT_HEADER element);
// The Russian half of a language pair: frame = lighting level, hidden (-1)
// while the international faces are chosen.
FLOAT64 FSAPI russian_overlay_cb(PELEMENT_HEADER element);
// A language cover's eight frames, a Russian and an international one per
// lighting level: frame = 2 x lighting level, + 1 for international lettering.
FLOAT64 FSAPI cover_language_cb(PELEMENT_HEADER element);

}  // namespace tarvik::vc
