// p7_13: the DME-2 indicator enlarged, in the DME pop-up window (212 x 193). A
// click outside the selector closes the window again.
#include "dme.h"
#include "gauge_table.h"

GAUGEHDR p7_13_header;

namespace tarvik::side_walls {
namespace {

// clang-format off
constexpr auto p7_13_elements = elements(
    background(125013),
    lit_picture(94000),
    icon(94010, {0, 0}, 4, dme2::international_face),
    icon(94020, {20, 46}, 40, dme2::digit_1_img),
    icon(94060, {20, 46}, 4, dme2::dash_1_img),
    icon(94070, {61, 46}, 40, dme2::digit_2_img),
    icon(94110, {61, 46}, 4, dme2::dash_2_img),
    icon(94120, {87, 46}, 40, dme2::digit_3_img),
    icon(94160, {87, 46}, 4, dme2::dash_3_img),
    icon(94170, {115, 46}, 40, dme2::digit_4_img),
    icon(94210, {115, 46}, 4, dme2::dash_4_img),
    icon(94220, {147, 46}, 40, dme2::digit_5_img),
    icon(94260, {147, 46}, 4, dme2::dash_5_img),
    icon(94270, {81, 128}, 8, dme2::selector_img));

constexpr auto p7_13_tip = tooltip_table(dme2::selector_tip);

constexpr auto p7_13_mouse = mouse_list(
    group({30, 30, 212, 193}, area(kClick, CURSOR_HAND, toggle_window_10025)),
    group({81, 128, 55, 55}, p7_13_tip(1), area(kClick, CURSOR_HAND, dme2::selector_click)));
// clang-format on

Gauge p7_13{p7_13_header, "p7_13", 212, p7_13_elements, p7_13_mouse};

}  // namespace
}  // namespace tarvik::side_walls
