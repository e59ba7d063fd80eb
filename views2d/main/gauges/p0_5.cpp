// p0_5: the top of the main view under the overhead panel's edge: the clock with
// its two buttons, and the edge's four push buttons and twelve lamps.
#include "clock.h"
#include "gauge_table.h"
#include "main_view_highlights.h"
#include "overhead_edge.h"

// Draws the strip of the main view under the overhead panel's edge and handles its mouse input.
// The drawing starts with the background and a lit overlay, then the clock face placed at
// kClockOrigin, then icons for the clock's two buttons, the edge's four push buttons and its
// twelve lamps. The mouse list clears view highlights when the pointer moves anywhere over the 430
// x 470 gauge. A click on the clock opens its pop-up, the push buttons respond while held, and the
// lamps only show tooltips. Each tooltip number follows the order of p0_5_tip.
GAUGEHDR p0_5_header;

namespace tarvik::main_view {
namespace {

// The clock at its place on the overhead edge.
constexpr PIXPOINT kClockOrigin = {149, 56};

// clang-format off
constexpr auto p0_5_tip = tooltip_table(
    buttons_4_tip, buttons_7_tip, buttons_8_tip, lamp_test_btn_1_tip,  // 1-4
    btn_APBCLOCK7_tip, btn_APBCLOCK8_tip,                              // 5, 6
    lamp_signal_0_tip, lamp_signal_1_tip, lamp_signal_2_tip, lamp_signal_3_tip,  // 7-18
    lamp_signal_4_tip, lamp_signal_5_tip, lamp_signal_6_tip, lamp_signal_7_tip,
    lamp_signal_8_tip, lamp_signal_9_tip, lamp_signal_10_tip, lamp_signal_11_tip,
    rd_APBCLOCK_tip);  // 19

// Each icon's bitmap block is as long as its frame count, so IDs step by that count: 15100 + 8 =
// 15108 for the buttons, and 15200 + 12 = 15212 for the lamps. The clock face takes 15010 for the
// chronograph and 15030 to 15053 for its hands, so the next picture starts at 15060.
constexpr auto p0_5_elements = elements(
    background(15000),
    lit_picture(15001),
    clock_face_elements(overhead_edge_clock(kClockOrigin), 15010),
    lit_picture(15060, kClockOrigin),
    icon(15100, {152, 142}, 8, btn_APBCLOCK7_img),
    icon(15108, {281, 143}, 8, btn_APBCLOCK8_img),
    icon(15116, {67, 0}, 8, lamp_test_btn_1_img),
    icon(15124, {53, 30}, 8, buttons_8_img),
    icon(15132, {12, 30}, 8, buttons_7_img),
    icon(15140, {23, 0}, 8, buttons_4_img),
    icon(15200, {388, 37}, 12, lamp_shown_11_lamp),
    icon(15212, {351, 37}, 12, lamp_shown_10_lamp),
    icon(15224, {311, 37}, 12, lamp_shown_9_lamp),
    icon(15236, {243, 37}, 12, lamp_shown_8_lamp),
    icon(15248, {205, 37}, 12, lamp_shown_7_lamp),
    icon(15260, {157, 37}, 12, lamp_shown_6_lamp),
    icon(15272, {407, 0}, 12, lamp_shown_5_lamp),
    icon(15284, {369, 0}, 12, lamp_shown_4_lamp),
    icon(15296, {324, 0}, 12, lamp_shown_3_lamp),
    icon(15308, {259, 0}, 12, lamp_shown_2_lamp),
    icon(15320, {219, 0}, 12, lamp_shown_1_lamp),
    icon(15332, {169, 0}, 12, lamp_shown_0_lamp));

// The clock's box starts at kClockOrigin and spans the clock's 130 x 130 box, so a click anywhere
// on the clock toggles its pop-up. The button boxes sit on their icons' corners, for example (152,
// 142) for the left clock button. The lamp boxes carry a tooltip and no click area.
constexpr auto p0_5_mouse = mouse_list(
    whole_gauge_hover({0, 0, 430, 470}, clear_view_highlights),
    group({149, 56, 130, 130}, p0_5_tip(19), area(MOUSE_CLICKS, CURSOR_HAND, toggle_window_10019)),
    group({23, 0, 38, 30}, p0_5_tip(1), area(kHeld, CURSOR_HAND, buttons_4_click)),
    group({12, 30, 34, 29}, p0_5_tip(2), area(kHeld, CURSOR_HAND, buttons_7_click)),
    group({53, 30, 37, 29}, p0_5_tip(3), area(kHeld, CURSOR_HAND, buttons_8_click)),
    group({67, 0, 38, 30}, p0_5_tip(4), area(kHeld, CURSOR_HAND, lamp_test_btn_1_click)),
    group({152, 142, 23, 23}, p0_5_tip(5), area(kHeld, CURSOR_HAND, btn_APBCLOCK7_click)),
    group({281, 143, 25, 23}, p0_5_tip(6), area(kHeld, CURSOR_HAND, btn_APBCLOCK8_click)),
    group({169, 0, 50, 37}, p0_5_tip(7)),
    group({219, 0, 40, 37}, p0_5_tip(8)),
    group({259, 0, 46, 37}, p0_5_tip(9)),
    group({324, 0, 45, 37}, p0_5_tip(10)),
    group({369, 0, 38, 37}, p0_5_tip(11)),
    group({407, 0, 23, 37}, p0_5_tip(12)),
    group({157, 37, 48, 34}, p0_5_tip(13)),
    group({205, 37, 38, 34}, p0_5_tip(14)),
    group({243, 37, 47, 34}, p0_5_tip(15)),
    group({311, 37, 40, 34}, p0_5_tip(16)),
    group({351, 37, 37, 34}, p0_5_tip(17)),
    group({388, 37, 42, 34}, p0_5_tip(18)));
// clang-format on

Gauge p0_5{p0_5_header, "p0_5", 430, p0_5_elements, p0_5_mouse};

}  // namespace
}  // namespace tarvik::main_view
