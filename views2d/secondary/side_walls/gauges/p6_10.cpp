// p6_10: the NAV-1 course selector enlarged, in the NAV pop-up window
// (386 x 193): the course drums and the course knob. A click outside the knob
// closes the window again.
#include "gauge_table.h"
#include "nav_receivers.h"

GAUGEHDR p6_10_header;

namespace tarvik::side_walls {
namespace {

// Power pairs: unlit set, then lit set.
// clang-format off
constexpr auto p6_10_elements = elements(
    background(137061),
    lit_picture(103000),
    icon(137057, {0, 0}, 4, nav1::powered_russian_face),
    icon(137053, {0, 0}, 4, nav1::unpowered_international_face),
    icon(137049, {0, 0}, 4, nav1::powered_international_face),
    icon_pair(103010, 103030, {133, 35}, 16, nav1::course_100_img),
    icon_pair(103050, 103090, {171, 35}, 40, nav1::course_10_img),
    icon_pair(103130, 103170, {211, 35}, 40, nav1::course_1_img),
    icon(103210, {257, 89}, 40, nav1::popup_course_knob_img));

constexpr auto p6_10_tip = tooltip_table(nav1::course_counter_tip);

constexpr auto p6_10_mouse = mouse_list(
    group({30, 30, 386, 193}, area(MOUSE_CLICKS, CURSOR_HAND, toggle_window_10024)),
    group({252, 75, 90, 90}, p6_10_tip(1),
          area_at({0, 0, 45, 90}, kHeld, CURSOR_DOWNARROW, nav1::course_knob_down),
          area_at({45, 0, 45, 90}, kHeld, CURSOR_UPARROW, nav1::course_knob_up)));
// clang-format on

Gauge p6_10{p6_10_header, "p6_10", 386, p6_10_elements, p6_10_mouse};

}  // namespace
}  // namespace tarvik::side_walls
