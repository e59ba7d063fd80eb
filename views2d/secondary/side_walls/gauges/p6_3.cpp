// p6_3: the upper right tile of the captain's side wall (258 x 521): the hotspot
// back to the main panel view.
#include "gauge_table.h"
#include "side_wall_highlights.h"

GAUGEHDR p6_3_header;

namespace tarvik::side_walls {
namespace {

// clang-format off
constexpr auto p6_3_elements = elements(
    background(17009),
    lit_picture(96000),
    icon(93015, {164, 9}, 1, hover_p6_1_img));

constexpr auto p6_3_tip = tooltip_table(hover_p6_1_tip);

constexpr auto p6_3_mouse = mouse_list(
    whole_gauge_hover({0, 0, 258, 521}, clear_left_wall_highlights),
    group({164, 9, 81, 80}, p6_3_tip(1),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p6_1_click)));
// clang-format on

Gauge p6_3{p6_3_header, "p6_3", 258, p6_3_elements, p6_3_mouse};

}  // namespace
}  // namespace tarvik::side_walls
