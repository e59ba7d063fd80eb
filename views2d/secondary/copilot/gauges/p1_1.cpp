// p1_1: the co-pilot's windshield strip under the overhead panel's front edge
// (1110 x 468): the cockpit clock with its two buttons, the edge's twelve lamps,
// four lamps of its own and the arrow to the overhead view.
#include "clock.h"
#include "copilot_highlights.h"
#include "gauge_table.h"
#include "overhead_edge.h"
#include "windshield_strip.h"

GAUGEHDR p1_1_header;

namespace tarvik::copilot_view {
namespace {

using namespace main_view;

// The overhead edge's clock at its place on this strip.
constexpr PIXPOINT kClockOrigin = {130, 53};

// clang-format off
constexpr auto p1_1_elements = elements(
    background(31000),
    lit_picture(31001),
    // own lamps: right of the lower row, then the upper row from the right
    icon(31010, {403, 46}, 12, lamp_shown_25_lamp),
    icon(31022, {485, 0}, 12, lamp_shown_24_lamp),
    icon(31034, {445, 0}, 12, lamp_shown_23_lamp),
    icon(31046, {394, 0}, 12, lamp_shown_22_lamp),
    // the overhead edge's lamps, lower row then upper row, each from the right
    icon(31100, {294, 37}, 12, lamp_shown_11_lamp),
    icon(31112, {256, 37}, 12, lamp_shown_10_lamp),
    icon(31124, {211, 37}, 12, lamp_shown_9_lamp),
    icon(31136, {149, 37}, 12, lamp_shown_8_lamp),
    icon(31148, {111, 37}, 12, lamp_shown_7_lamp),
    icon(31160, {69, 37}, 12, lamp_shown_6_lamp),
    icon(31172, {281, 0}, 12, lamp_shown_5_lamp),
    icon(31184, {244, 0}, 12, lamp_shown_4_lamp),
    icon(31196, {203, 0}, 12, lamp_shown_3_lamp),
    icon(31208, {133, 0}, 12, lamp_shown_2_lamp),
    icon(31220, {94, 0}, 12, lamp_shown_1_lamp),
    icon(31232, {49, 0}, 12, lamp_shown_0_lamp),
    // the clock
    clock_face_elements(overhead_edge_clock(kClockOrigin), 31300),
    icon(31350, {462, 82}, 1, hover_p1_2_img),
    lit_picture(31360, kClockOrigin),
    icon(31370, {121, 142}, 8, btn_APBCLOCK7_img),
    icon(31378, {250, 143}, 8, btn_APBCLOCK8_img));

constexpr auto p1_1_tip = tooltip_table(
    hover_p1_2_tip, btn_APBCLOCK7_tip, btn_APBCLOCK8_tip,                         //  1- 3
    lamp_signal_0_tip, lamp_signal_1_tip, lamp_signal_2_tip, lamp_signal_3_tip,   //  4-15
    lamp_signal_4_tip, lamp_signal_5_tip, lamp_signal_6_tip, lamp_signal_7_tip,
    lamp_signal_8_tip, lamp_signal_9_tip, lamp_signal_10_tip, lamp_signal_11_tip,
    lamp_signal_22_tip, lamp_signal_23_tip, lamp_signal_24_tip, lamp_signal_25_tip,  // 16-19
    rd_APBCLOCK_tip);                                                             // 20

constexpr auto p1_1_mouse = mouse_list(
    whole_gauge_hover({0, 0, 1110, 468}, clear_copilot_highlights),
    group({462, 82, 103, 51}, p1_1_tip(1), area(kHotspot, kHand, copilot_hotspot_10005)),
    group({130, 53, 130, 130}, p1_1_tip(20), area(kClick, kHand, toggle_window_10019)),
    group({121, 142, 23, 23}, p1_1_tip(2), area(kHeld, kHand, btn_APBCLOCK7_click)),
    group({250, 143, 25, 23}, p1_1_tip(3), area(kHeld, kHand, btn_APBCLOCK8_click)),
    // the overhead edge's lamps: upper row, then lower row
    group({49, 0, 50, 37}, p1_1_tip(4)),
    group({94, 0, 50, 37}, p1_1_tip(5)),
    group({133, 0, 50, 37}, p1_1_tip(6)),
    group({203, 0, 50, 37}, p1_1_tip(7)),
    group({244, 0, 50, 37}, p1_1_tip(8)),
    group({281, 0, 50, 37}, p1_1_tip(9)),
    group({69, 37, 50, 37}, p1_1_tip(10)),
    group({111, 37, 50, 37}, p1_1_tip(11)),
    group({149, 37, 50, 37}, p1_1_tip(12)),
    group({211, 37, 50, 37}, p1_1_tip(13)),
    group({256, 37, 50, 37}, p1_1_tip(14)),
    group({294, 37, 50, 37}, p1_1_tip(15)),
    // own lamps
    group({394, 0, 50, 37}, p1_1_tip(16)),
    group({445, 0, 50, 37}, p1_1_tip(17)),
    group({485, 0, 50, 37}, p1_1_tip(18)),
    group({403, 46, 50, 37}, p1_1_tip(19)));
// clang-format on

Gauge p1_1{p1_1_header, "p1_1", 1110, p1_1_elements, p1_1_mouse};

}  // namespace
}  // namespace tarvik::copilot_view
