// The two audio selectors, five-position knobs stepped by a click in one half of
// their area; the records' limits bound them. The left one (on p6_2) counts down
// in its upper half, the right one (on p7_1) counts up in its upper half.
#pragma once

#include "kinds.h"

namespace tarvik::side_walls {

inline constexpr IntRecord sel_glt1 = rec::selectors(30);
inline constexpr IntRecord sel_glt2 = rec::selectors(33);

inline constexpr auto sel_glt1_img = control_picture<sel_glt1, 5>;
inline constexpr auto sel_glt1_down = step_area<sel_glt1, -1>;
inline constexpr auto sel_glt1_up = step_area<sel_glt1, +1>;
inline constexpr auto sel_glt1_tip = text_tip<sel_glt1>;

inline constexpr auto sel_glt2_img = control_picture<sel_glt2, 5>;
inline constexpr auto sel_glt2_down = step_area<sel_glt2, -1>;
inline constexpr auto sel_glt2_up = step_area<sel_glt2, +1>;
inline constexpr auto sel_glt2_tip = text_tip<sel_glt2>;

}  // namespace tarvik::side_walls
