// p7_11: the NAV-2 course selector enlarged, in the NAV pop-up window
// (386 x 193): the course drums and the course knob. A click outside the knob
// closes the window again.
#include "gauge_table.h"
#include "nav_receivers.h"

GAUGEHDR p7_11_header;

namespace tarvik::side_walls {
namespace {

// Power pairs: unlit set, then lit set.
// clang-format off
constexpr auto p7_11_elements = elements(
    background(125077),
    lit_picture(92000),
    icon(125073, {0, 0}, 4, nav2::powered_russian_face),
    icon(125069, {0, 0}, 4, nav2::unpowered_international_face),
    icon(125065, {0, 0}, 4, nav2::powered_international_face),
    icon_pair(92010, 92030, {133, 35}, 16, nav2::course_100_img),
    icon_pair(92050, 92090, {171, 35}, 40, nav2::course_10_img),
    icon_pair(92130, 92170, {211, 35}, 40, nav2::course_1_img),
    icon(92210, {257, 89}, 40, nav2::popup_course_knob_img));

constexpr auto p7_11_tip = tooltip_table(nav2::course_counter_tip);

constexpr auto p7_11_mouse = mouse_list(
    group({30, 30, 386, 193}, area(MOUSE_CLICKS, CURSOR_HAND, toggle_window_10024)),
    group({252, 75, 90, 90}, p7_11_tip(1),
          area_at({0, 0, 45, 90}, kHeld, CURSOR_DOWNARROW, nav2::course_knob_down),
          area_at({45, 0, 45, 90}, kHeld, CURSOR_UPARROW, nav2::course_knob_up)));
// clang-format on

Gauge p7_11{p7_11_header, "p7_11", 386, p7_11_elements, p7_11_mouse};

}  // namespace
}  // namespace tarvik::side_walls
