// p0_3: the windshield's upper frame with the centre post (682 x 470): four push
// buttons and the hotspot to the overhead view.
#include "gauge_table.h"
#include "windshield_frame.h"

GAUGEHDR p0_3_header;

namespace tarvik::main_view {
namespace {

// clang-format off
constexpr auto p0_3_elements = elements(
    background(13000),
    lit_picture(13001),
    icon(13010, {637, 30}, 8, buttons_6_img),
    icon(13020, {594, 30}, 8, buttons_5_img),
    icon(13030, {642, 0}, 8, buttons_3_img),
    icon(13040, {604, 0}, 8, buttons_2_img),
    icon(13050, {527, 68}, 1, hover_p0_2_img));

constexpr auto p0_3_tip = tooltip_table(
    buttons_2_tip, buttons_3_tip, buttons_5_tip, buttons_6_tip, hover_p0_2_tip);

constexpr auto p0_3_mouse = mouse_list(
    whole_gauge_hover({0, 0, 682, 470}, clear_view_highlights),
    group({527, 68, 103, 51}, p0_3_tip(5), area(kHotspot, kHand, hover_p0_2_click)),
    group({604, 0, 38, 30}, p0_3_tip(1), area(kHeld, kHand, buttons_2_click)),
    group({642, 0, 38, 30}, p0_3_tip(2), area(kHeld, kHand, buttons_3_click)),
    group({594, 30, 34, 29}, p0_3_tip(3), area(kHeld, kHand, buttons_5_click)),
    group({637, 30, 34, 29}, p0_3_tip(4), area(kHeld, kHand, buttons_6_click)));
// clang-format on

Gauge p0_3{p0_3_header, "p0_3", 682, p0_3_elements, p0_3_mouse};

}  // namespace
}  // namespace tarvik::main_view
