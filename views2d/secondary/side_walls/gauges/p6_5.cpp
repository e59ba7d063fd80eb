// p6_5: the middle tile of the captain's side wall (1075 x 307): the NAV-1
// course selector and receiver. A click on either opens or closes the NAV
// pop-ups; the knobs and switches inside act on their own.
#include "gauge_table.h"
#include "nav_receivers.h"
#include "side_wall_highlights.h"

// Declares the header and builds the pictures, tooltips and mouse areas for the tile, joined by
// the Gauge object at the end with width 1075. Each icon_pair holds an unlit and a lit picture ID
// driven by one state function, covering the frequency and course drums, the toggles and the test
// buttons. Two wide areas open or close window 10024, and the receiver's own controls overlap them
// with callbacks of their own.
GAUGEHDR p6_5_header;

namespace tarvik::side_walls {
namespace {

// Power pairs: unlit set, then lit set.
// clang-format off
constexpr auto p6_5_elements = elements(
    background(17017),
    lit_picture(98000),
    icon_pair(98010, 98020, {581, 67}, 8, nav1::freq_100_img),
    icon_pair(98030, 98040, {608, 67}, 8, nav1::freq_10_img),
    icon_pair(98050, 98090, {629, 67}, 40, nav1::freq_1_img),
    icon_pair(98130, 98170, {659, 67}, 40, nav1::freq_0_1_img),
    icon_pair(98210, 98250, {679, 67}, 40, nav1::freq_0_01_img),
    icon_pair(98290, 98310, {175, 101}, 16, nav1::course_100_img),
    icon_pair(98330, 98370, {225, 101}, 40, nav1::course_10_img),
    icon_pair(98410, 98450, {262, 101}, 40, nav1::course_1_img),
    icon_pair(98490, 98500, {505, 72}, 8, nav1::vor_dme_img),
    icon_pair(98510, 98520, {741, 54}, 8, nav1::power_switch_img),
    icon_pair(98530, 98540, {567, 163}, 8, nav1::test_1_img),
    icon_pair(98550, 98560, {630, 160}, 8, nav1::test_2_img),
    icon_pair(98570, 98580, {692, 155}, 8, nav1::test_3_img),
    icon(98590, {742, 90}, 8, nav1::khz_push_img),
    icon(98600, {479, 119}, 80, nav1::mhz_knob_img),
    icon(98680, {308, 131}, 80, nav1::course_knob_img));

// Mouse groups index this table from 1: course_counter_tip is number 7 and mhz_counter_tip number
// 8. The kHz knob's group also uses number 8, so the kHz and MHz knobs share the mhz_counter_tip
// entry.
constexpr auto p6_5_tip = tooltip_table(
    nav1::vor_dme_tip, nav1::power_switch_tip, nav1::test_1_tip, nav1::test_2_tip,
    nav1::test_3_tip, nav1::khz_push_tip, nav1::course_counter_tip, nav1::mhz_counter_tip);

// The first toggle group spans x 60 to 430, around the course selector, and the second x 440 to
// 860, around the receiver. The kHz push area, x 765 to 800, lies inside the kHz knob's box and
// crosses the split between that knob's halves at x = 798. Every knob group splits at mid-width:
// the left half turns down, the right half up.
constexpr auto p6_5_mouse = mouse_list(
    whole_gauge_hover({0, 0, 1075, 307}, clear_left_wall_highlights),
    group({60, 90, 370, 160}, area(kClick, CURSOR_HAND, toggle_window_10024)),
    group({440, 70, 420, 160}, area(kClick, CURSOR_HAND, toggle_window_10024)),
    group({505, 72, 41, 57}, p6_5_tip(1), area(kClick, CURSOR_HAND, nav1::vor_dme_click)),
    group({741, 54, 40, 60}, p6_5_tip(2), area(kClick, CURSOR_HAND, nav1::power_switch_click)),
    group({567, 163, 49, 50}, p6_5_tip(3), area(kHeld, CURSOR_HAND, nav1::test_1_click)),
    group({630, 160, 49, 50}, p6_5_tip(4), area(kHeld, CURSOR_HAND, nav1::test_2_click)),
    group({692, 155, 49, 50}, p6_5_tip(5), area(kHeld, CURSOR_HAND, nav1::test_3_click)),
    group({738, 104, 120, 90}, p6_5_tip(8),
          area_at({0, 0, 60, 90}, kHeld, CURSOR_DOWNARROW, nav1::khz_knob_down),
          area_at({60, 0, 60, 90}, kHeld, CURSOR_UPARROW, nav1::khz_knob_up)),
    group({765, 104, 35, 90}, p6_5_tip(6), area(kClick, CURSOR_HAND, nav1::khz_push_click)),
    group({308, 131, 90, 90}, p6_5_tip(7),
          area_at({0, 0, 45, 90}, kHeld, CURSOR_DOWNARROW, nav1::course_knob_down),
          area_at({45, 0, 45, 90}, kHeld, CURSOR_UPARROW, nav1::course_knob_up)),
    group({479, 119, 90, 90}, p6_5_tip(8),
          area_at({0, 0, 45, 90}, kHeld, CURSOR_DOWNARROW, nav1::mhz_knob_down),
          area_at({45, 0, 45, 90}, kHeld, CURSOR_UPARROW, nav1::mhz_knob_up)));
// clang-format on

Gauge p6_5{p6_5_header, "p6_5", 1075, p6_5_elements, p6_5_mouse};

}  // namespace
}  // namespace tarvik::side_walls
