// p7_10: the lower right tile of the first officer's side wall (341 x 406): the
// hotspot that toggles the right circuit-breaker panel.
#include "gauge_table.h"
#include "side_wall_highlights.h"

GAUGEHDR p7_10_header;

namespace tarvik::side_walls {
namespace {

// clang-format off
constexpr auto p7_10_elements = elements(
    background(25001),
    lit_picture(91000),
    icon(81004, {277, 0}, 1, circuit_breaker_highlight_img));

constexpr auto p7_10_tip = tooltip_table(right_circuit_breakers_tip);

constexpr auto p7_10_mouse = mouse_list(
    whole_gauge_hover({0, 0, 341, 406}, clear_circuit_breaker_highlight),
    group({277, 0, 54, 106}, p7_10_tip(1),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, right_circuit_breakers_click)));
// clang-format on

Gauge p7_10{p7_10_header, "p7_10", 341, p7_10_elements, p7_10_mouse};

}  // namespace
}  // namespace tarvik::side_walls
