// p6_12: the DME-1 indicator enlarged, in the DME pop-up window (212 x 193). A
// click outside the selector closes the window again.
#include "dme.h"
#include "gauge_table.h"

GAUGEHDR p6_12_header;

namespace tarvik::side_walls {
namespace {

// clang-format off
constexpr auto p6_12_elements = elements(
    background(137005),
    lit_picture(105000),
    icon(105010, {0, 0}, 4, dme1::international_face),
    icon(105020, {20, 46}, 40, dme1::digit_1_img),
    icon(105060, {20, 46}, 4, dme1::dash_1_img),
    icon(105070, {61, 46}, 40, dme1::digit_2_img),
    icon(105110, {61, 46}, 4, dme1::dash_2_img),
    icon(105120, {87, 46}, 40, dme1::digit_3_img),
    icon(105160, {87, 46}, 4, dme1::dash_3_img),
    icon(105170, {115, 46}, 40, dme1::digit_4_img),
    icon(105210, {115, 46}, 4, dme1::dash_4_img),
    icon(105220, {147, 46}, 40, dme1::digit_5_img),
    icon(105260, {147, 46}, 4, dme1::dash_5_img),
    icon(105270, {81, 128}, 8, dme1::selector_img));

constexpr auto p6_12_tip = tooltip_table(dme1::selector_tip);

constexpr auto p6_12_mouse = mouse_list(
    group({30, 30, 212, 193}, area(kClick, CURSOR_HAND, toggle_window_10025)),
    group({81, 128, 55, 55}, p6_12_tip(1), area(kClick, CURSOR_HAND, dme1::selector_click)));
// clang-format on

Gauge p6_12{p6_12_header, "p6_12", 212, p6_12_elements, p6_12_mouse};

}  // namespace
}  // namespace tarvik::side_walls
