// p7_7: the right tile of the first officer's side wall's middle row
// (341 x 301): the DME-2 indicator, a self-lit five-position display and the
// miles/kilometres selector. A click outside the selector opens or closes the
// DME pop-up.
#include "dme.h"
#include "gauge_table.h"
#include "side_wall_highlights.h"

GAUGEHDR p7_7_header;

namespace tarvik::side_walls {
namespace {

// clang-format off
constexpr auto p7_7_elements = elements(
    background(25029),
    lit_picture(88000),
    icon(88010, {46, 129}, 40, dme2::digit_1_img),
    icon(88050, {46, 129}, 4, dme2::dash_1_img),
    icon(88060, {90, 129}, 40, dme2::digit_2_img),
    icon(88100, {90, 129}, 4, dme2::dash_2_img),
    icon(88110, {116, 129}, 40, dme2::digit_3_img),
    icon(88150, {116, 129}, 4, dme2::dash_3_img),
    icon(88160, {142, 129}, 40, dme2::digit_4_img),
    icon(88200, {142, 129}, 4, dme2::dash_4_img),
    icon(88210, {177, 129}, 40, dme2::digit_5_img),
    icon(88250, {177, 129}, 4, dme2::dash_5_img),
    icon(88260, {111, 210}, 8, dme2::selector_img));

constexpr auto p7_7_tip = tooltip_table(dme2::selector_tip);

constexpr auto p7_7_mouse = mouse_list(
    whole_gauge_hover({0, 0, 341, 301}, clear_right_wall_highlights),
    group({0, 0, 341, 301}, area(kClick, CURSOR_HAND, toggle_window_10025)),
    group({111, 210, 55, 55}, p7_7_tip(1), area(kClick, CURSOR_HAND, dme2::selector_click)));
// clang-format on

Gauge p7_7{p7_7_header, "p7_7", 341, p7_7_elements, p7_7_mouse};

}  // namespace
}  // namespace tarvik::side_walls
