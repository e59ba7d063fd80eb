// The main view's hotspot highlights: the hover records of its view hotspots and
// the hover clear that every main-view tile with hotspots lists first, so that a
// highlight shows only while the mouse moves over its hotspot.
#pragma once

#include "kinds.h"

namespace tarvik::main_view {

inline constexpr DoubleRecord hover_p0_1 = rec::values(24);
inline constexpr DoubleRecord hover_p0_2 = rec::values(25);
inline constexpr DoubleRecord hover_p0_3 = rec::values(26);
inline constexpr DoubleRecord hover_p0_4 = rec::values(27);
inline constexpr DoubleRecord hover_p0_5 = rec::values(28);

inline constexpr auto clear_view_highlights =
    hover_clear<hover_p0_1, hover_p0_2, hover_p0_3, hover_p0_4, hover_p0_5>;

}  // namespace tarvik::main_view
