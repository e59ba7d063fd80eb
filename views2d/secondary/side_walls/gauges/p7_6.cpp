// p7_6: the middle tile of the first officer's side wall (904 x 301): the NAV-2
// receiver and course selector. A click on either opens or closes the NAV
// pop-ups; the knobs and switches inside act on their own.
#include "gauge_table.h"
#include "nav_receivers.h"
#include "side_wall_highlights.h"

// Header object that the Gauge at the end of the file is built on. Unlike the tables, it is
// declared at global scope, outside both namespaces.
GAUGEHDR p7_6_header;

namespace tarvik::side_walls {
namespace {

// Power pairs: unlit set, then lit set.
// clang-format off
constexpr auto p7_6_elements = elements(
    background(25025),
    lit_picture(87000),
    icon_pair(87010, 87020, {225, 37}, 8, nav2::freq_100_img),
    icon_pair(87030, 87040, {255, 37}, 8, nav2::freq_10_img),
    icon_pair(87050, 87090, {276, 37}, 40, nav2::freq_1_img),
    icon_pair(87130, 87170, {297, 37}, 40, nav2::freq_0_1_img),
    icon_pair(87210, 87250, {327, 37}, 40, nav2::freq_0_01_img),
    icon_pair(87290, 87310, {621, 81}, 16, nav2::course_100_img),
    icon_pair(87330, 87370, {679, 81}, 40, nav2::course_10_img),
    icon_pair(87410, 87450, {717, 81}, 40, nav2::course_1_img),
    icon_pair(87490, 87500, {137, 31}, 8, nav2::vor_dme_img),
    icon_pair(87510, 87520, {384, 51}, 8, nav2::power_switch_img),
    icon_pair(87530, 87540, {192, 137}, 8, nav2::test_1_img),
    icon_pair(87550, 87560, {257, 143}, 8, nav2::test_2_img),
    icon_pair(87570, 87580, {323, 148}, 8, nav2::test_3_img),
    icon(87590, {355, 96}, 8, nav2::khz_push_img),
    icon(87600, {89, 84}, 80, nav2::mhz_knob_img),
    icon(87680, {759, 135}, 80, nav2::course_knob_img));

// p7_6_tip(n) takes the nth text, counting from 1. So tip(1) is the VOR/DME switch's text, tip(3)
// the kHz push's, tip(7) the course counter's and tip(8) the MHz counter's, which both the kHz
// knob ring and the MHz knob groups below use. Reordering this list shifts every tip index in the
// mouse list.
constexpr auto p7_6_tip = tooltip_table(
    nav2::vor_dme_tip, nav2::power_switch_tip, nav2::khz_push_tip, nav2::test_1_tip,
    nav2::test_2_tip, nav2::test_3_tip, nav2::course_counter_tip, nav2::mhz_counter_tip);

// Rectangles are {x, y, width, height} in tile pixels, and area_at offsets are relative to their
// group. The two large groups cover the receiver (x 70 to 490) and the course selector (x 530 to
// 900) and open or close the NAV window. Split knobs step down in their left half and up in their
// right: on the kHz ring starting at x 347, a held press at x 380 (offset 33, under 60) steps
// down. The kHz push's span of 363 to 429 lies inside that ring.
constexpr auto p7_6_mouse = mouse_list(
    whole_gauge_hover({0, 0, 904, 301}, clear_right_wall_highlights),
    group({70, 20, 420, 160}, area(kClick, CURSOR_HAND, toggle_window_10024)),
    group({530, 50, 370, 160}, area(kClick, CURSOR_HAND, toggle_window_10024)),
    group({137, 31, 73, 64}, p7_6_tip(1), area(kClick, CURSOR_HAND, nav2::vor_dme_click)),
    group({384, 51, 51, 63}, p7_6_tip(2), area(kClick, CURSOR_HAND, nav2::power_switch_click)),
    group({347, 96, 120, 100}, p7_6_tip(8),
          area_at({0, 0, 60, 100}, kHeld, CURSOR_DOWNARROW, nav2::khz_knob_down),
          area_at({60, 0, 60, 100}, kHeld, CURSOR_UPARROW, nav2::khz_knob_up)),
    group({363, 96, 66, 100}, p7_6_tip(3), area(kClick, CURSOR_HAND, nav2::khz_push_click)),
    group({192, 137, 42, 44}, p7_6_tip(4), area(kHeld, CURSOR_HAND, nav2::test_1_click)),
    group({257, 143, 42, 44}, p7_6_tip(5), area(kHeld, CURSOR_HAND, nav2::test_2_click)),
    group({323, 148, 42, 44}, p7_6_tip(6), area(kHeld, CURSOR_HAND, nav2::test_3_click)),
    group({759, 135, 96, 95}, p7_6_tip(7),
          area_at({0, 0, 48, 95}, kHeld, CURSOR_DOWNARROW, nav2::course_knob_down),
          area_at({48, 0, 48, 95}, kHeld, CURSOR_UPARROW, nav2::course_knob_up)),
    group({89, 84, 96, 90}, p7_6_tip(8),
          area_at({0, 0, 48, 90}, kHeld, CURSOR_DOWNARROW, nav2::mhz_knob_down),
          area_at({48, 0, 48, 90}, kHeld, CURSOR_UPARROW, nav2::mhz_knob_up)));
// clang-format on

Gauge p7_6{p7_6_header, "p7_6", 904, p7_6_elements, p7_6_mouse};

}  // namespace
}  // namespace tarvik::side_walls
