// p6_11: the NAV-1 receiver enlarged, in the NAV pop-up window (483 x 193): the
// frequency drums, the VOR-DME and power toggles, the MHz and kHz knobs and the
// three test buttons, which have no pictures here. A click outside the
// controls closes the window again.
#include "gauge_table.h"
#include "nav_receivers.h"

GAUGEHDR p6_11_header;

namespace tarvik::side_walls {
namespace {

// Power pairs: unlit set, then lit set.
// clang-format off
constexpr auto p6_11_elements = elements(
    background(137029),
    lit_picture(104000),
    icon(137025, {0, 0}, 4, nav1::powered_russian_face),
    icon(137021, {0, 0}, 4, nav1::unpowered_international_face),
    icon(137017, {0, 0}, 4, nav1::powered_international_face),
    icon_pair(104010, 104020, {181, 16}, 8, nav1::freq_100_img),
    icon_pair(104030, 104040, {204, 16}, 8, nav1::freq_10_img),
    icon_pair(104050, 104090, {227, 16}, 40, nav1::freq_1_img),
    icon_pair(104130, 104170, {250, 16}, 40, nav1::freq_0_1_img),
    icon_pair(104210, 104250, {286, 16}, 40, nav1::freq_0_01_img),
    icon_pair(104290, 104300, {94, 28}, 8, nav1::vor_dme_img),
    icon_pair(104310, 104320, {363, 28}, 8, nav1::power_switch_img),
    icon(104330, {349, 87}, 8, nav1::khz_push_img),
    icon(104340, {54, 87}, 40, nav1::popup_mhz_knob_img));

constexpr auto p6_11_tip = tooltip_table(
    nav1::vor_dme_tip, nav1::power_switch_tip, nav1::test_1_tip, nav1::test_2_tip,
    nav1::test_3_tip, nav1::khz_push_tip, nav1::mhz_counter_tip);

constexpr auto p6_11_mouse = mouse_list(
    group({30, 30, 483, 193}, area(kClick, CURSOR_NONE, toggle_window_10024)),
    group({94, 28, 33, 49}, p6_11_tip(1), area(kClick, CURSOR_HAND, nav1::vor_dme_click)),
    group({363, 28, 33, 49}, p6_11_tip(2), area(kClick, CURSOR_HAND, nav1::power_switch_click)),
    group({152, 126, 42, 42}, p6_11_tip(3), area(kHeld, CURSOR_HAND, nav1::test_1_click)),
    group({223, 126, 42, 42}, p6_11_tip(4), area(kHeld, CURSOR_HAND, nav1::test_2_click)),
    group({297, 126, 42, 42}, p6_11_tip(5), area(kHeld, CURSOR_HAND, nav1::test_3_click)),
    group({340, 83, 120, 90}, p6_11_tip(7),
          area_at({0, 0, 60, 90}, kHeld, CURSOR_DOWNARROW, nav1::khz_knob_down),
          area_at({60, 0, 60, 90}, kHeld, CURSOR_UPARROW, nav1::khz_knob_up)),
    group({370, 87, 35, 90}, p6_11_tip(6), area(kClick, CURSOR_HAND, nav1::khz_push_click)),
    group({50, 84, 90, 90}, p6_11_tip(7),
          area_at({0, 0, 45, 90}, kHeld, CURSOR_DOWNARROW, nav1::mhz_knob_down),
          area_at({45, 0, 45, 90}, kHeld, CURSOR_UPARROW, nav1::mhz_knob_up)));
// clang-format on

Gauge p6_11{p6_11_header, "p6_11", 483, p6_11_elements, p6_11_mouse};

}  // namespace
}  // namespace tarvik::side_walls
