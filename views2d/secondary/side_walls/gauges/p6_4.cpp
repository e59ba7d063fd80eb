// p6_4: the left tile of the captain's side wall's middle row (267 x 307): the
// DME-1 indicator, a self-lit five-position display and the miles/kilometres
// selector. A click outside the selector opens or closes the DME pop-up.
#include "dme.h"
#include "gauge_table.h"
#include "side_wall_highlights.h"

GAUGEHDR p6_4_header;

namespace tarvik::side_walls {
namespace {

// clang-format off
constexpr auto p6_4_elements = elements(
    background(17013),
    lit_picture(97000),
    icon(97010, {90, 139}, 40, dme1::digit_1_img),
    icon(97050, {90, 139}, 4, dme1::dash_1_img),
    icon(97060, {133, 139}, 40, dme1::digit_2_img),
    icon(97100, {133, 139}, 4, dme1::dash_2_img),
    icon(97110, {160, 139}, 40, dme1::digit_3_img),
    icon(97150, {160, 139}, 4, dme1::dash_3_img),
    icon(97160, {192, 139}, 40, dme1::digit_4_img),
    icon(97200, {192, 139}, 4, dme1::dash_4_img),
    icon(97210, {219, 139}, 40, dme1::digit_5_img),
    icon(97250, {219, 139}, 4, dme1::dash_5_img),
    icon(97260, {145, 213}, 8, dme1::selector_img));

constexpr auto p6_4_tip = tooltip_table(dme1::selector_tip);

constexpr auto p6_4_mouse = mouse_list(
    whole_gauge_hover({0, 0, 267, 307}, clear_left_wall_highlights),
    group({0, 0, 267, 307}, area(kClick, CURSOR_HAND, toggle_window_10025)),
    group({145, 213, 55, 55}, p6_4_tip(1), area(kClick, CURSOR_HAND, dme1::selector_click)));
// clang-format on

Gauge p6_4{p6_4_header, "p6_4", 267, p6_4_elements, p6_4_mouse};

}  // namespace
}  // namespace tarvik::side_walls
