// p6_1: the upper left tile of the captain's side wall (267 x 521): the radio
// altimeter's switch and the hotspot that toggles the left circuit-breaker panel.
#include "gauge_table.h"
#include "side_wall_highlights.h"

GAUGEHDR p6_1_header;

namespace tarvik::side_walls {
namespace {

constexpr IntRecord sw_P6_001A = rec::switches(106);
constexpr auto sw_P6_001A_img = control_picture<sw_P6_001A, 2>;
constexpr auto sw_P6_001A_click = toggle<sw_P6_001A>;
constexpr auto sw_P6_001A_tip = text_tip<sw_P6_001A>;

// clang-format off
constexpr auto p6_1_elements = elements(
    background(17001),
    lit_picture(94000),
    icon(94010, {136, 390}, 8, sw_P6_001A_img),
    icon(93008, {0, 409}, 1, circuit_breaker_highlight_img));

constexpr auto p6_1_tip = tooltip_table(sw_P6_001A_tip, left_circuit_breakers_tip);

constexpr auto p6_1_mouse = mouse_list(
    whole_gauge_hover({0, 0, 267, 521}, clear_left_wall_highlights),
    group({0, 409, 54, 106}, p6_1_tip(2),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, left_circuit_breakers_click)),
    group({136, 390, 99, 124}, p6_1_tip(1), area(MOUSE_CLICKS, CURSOR_HAND, sw_P6_001A_click)));
// clang-format on

Gauge p6_1{p6_1_header, "p6_1", 267, p6_1_elements, p6_1_mouse};

}  // namespace
}  // namespace tarvik::side_walls
