// p7_12: the NAV-2 receiver enlarged, in the NAV pop-up window (483 x 193): the
// frequency drums, the VOR-DME and power toggles, the MHz and kHz knobs and the
// three test buttons, which have no pictures here. A click outside the
// controls closes the window again.
#include "gauge_table.h"
#include "nav_receivers.h"

GAUGEHDR p7_12_header;

namespace tarvik::side_walls {
namespace {

// Power pairs: unlit set, then lit set.
// clang-format off
constexpr auto p7_12_elements = elements(
    background(125045),
    lit_picture(93000),
    icon(125041, {0, 0}, 4, nav2::powered_russian_face),
    icon(125037, {0, 0}, 4, nav2::unpowered_international_face),
    icon(125033, {0, 0}, 4, nav2::powered_international_face),
    icon_pair(93010, 93020, {181, 16}, 8, nav2::freq_100_img),
    icon_pair(93030, 93040, {204, 16}, 8, nav2::freq_10_img),
    icon_pair(93050, 93090, {227, 16}, 40, nav2::freq_1_img),
    icon_pair(93130, 93170, {250, 16}, 40, nav2::freq_0_1_img),
    icon_pair(93210, 93250, {286, 16}, 40, nav2::freq_0_01_img),
    icon_pair(93290, 93300, {94, 28}, 8, nav2::vor_dme_img),
    icon_pair(93310, 93320, {363, 28}, 8, nav2::power_switch_img),
    icon(93330, {349, 87}, 8, nav2::khz_push_img),
    icon(93340, {54, 87}, 40, nav2::popup_mhz_knob_img));

constexpr auto p7_12_tip = tooltip_table(
    nav2::vor_dme_tip, nav2::power_switch_tip, nav2::test_1_tip, nav2::test_2_tip,
    nav2::test_3_tip, nav2::khz_push_tip, nav2::mhz_counter_tip);

constexpr auto p7_12_mouse = mouse_list(
    group({30, 30, 483, 193}, area(kClick, CURSOR_NONE, toggle_window_10024)),
    group({94, 28, 33, 49}, p7_12_tip(1), area(kClick, CURSOR_HAND, nav2::vor_dme_click)),
    group({363, 28, 33, 49}, p7_12_tip(2), area(kClick, CURSOR_HAND, nav2::power_switch_click)),
    group({152, 126, 42, 42}, p7_12_tip(3), area(kHeld, CURSOR_HAND, nav2::test_1_click)),
    group({223, 126, 42, 42}, p7_12_tip(4), area(kHeld, CURSOR_HAND, nav2::test_2_click)),
    group({297, 126, 42, 42}, p7_12_tip(5), area(kHeld, CURSOR_HAND, nav2::test_3_click)),
    group({340, 83, 120, 90}, p7_12_tip(7),
          area_at({0, 0, 60, 90}, kHeld, CURSOR_DOWNARROW, nav2::khz_knob_down),
          area_at({60, 0, 60, 90}, kHeld, CURSOR_UPARROW, nav2::khz_knob_up)),
    group({370, 87, 35, 90}, p7_12_tip(6), area(kClick, CURSOR_HAND, nav2::khz_push_click)),
    group({50, 84, 90, 90}, p7_12_tip(7),
          area_at({0, 0, 45, 90}, kHeld, CURSOR_DOWNARROW, nav2::mhz_knob_down),
          area_at({45, 0, 45, 90}, kHeld, CURSOR_UPARROW, nav2::mhz_knob_up)));
// clang-format on

Gauge p7_12{p7_12_header, "p7_12", 483, p7_12_elements, p7_12_mouse};

}  // namespace
}  // namespace tarvik::side_walls
