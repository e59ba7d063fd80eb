// p7_1: the upper left tile of the first officer's side wall (355 x 493): the
// right audio selector and the hotspot to the co-pilot's view.
#include "audio_selectors.h"
#include "gauge_table.h"
#include "side_wall_highlights.h"

GAUGEHDR p7_1_header;

namespace tarvik::side_walls {
namespace {

// clang-format off
constexpr auto p7_1_elements = elements(
    background(25005),
    lit_picture(82000),
    icon(82010, {121, 325}, 20, sel_glt2_img),
    icon(81016, {10, 9}, 1, hover_p7_1_img));

constexpr auto p7_1_tip = tooltip_table(hover_p7_1_tip, sel_glt2_tip);

constexpr auto p7_1_mouse = mouse_list(
    whole_gauge_hover({0, 0, 355, 493}, clear_right_wall_highlights),
    group({10, 9, 81, 80}, p7_1_tip(1),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p7_1_click)),
    group({121, 325, 75, 76}, p7_1_tip(2),
          area_at({0, 0, 75, 38}, MOUSE_CLICKS, CURSOR_UPARROW, sel_glt2_up),
          area_at({0, 38, 75, 38}, MOUSE_CLICKS, CURSOR_DOWNARROW, sel_glt2_down)));
// clang-format on

Gauge p7_1{p7_1_header, "p7_1", 355, p7_1_elements, p7_1_mouse};

}  // namespace
}  // namespace tarvik::side_walls
