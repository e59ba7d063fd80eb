// p5_10: the four extinguisher-cartridge lamps (437 x 211) of the co-pilot
// view's windshield strip, right of the overhead panel's bottom row, and the
// hotspot to the co-pilot view.
#include "gauge_table.h"
#include "overhead_view.h"
#include "windshield_strip.h"

GAUGEHDR p5_10_header;

namespace tarvik::overhead_view {
namespace {

using namespace tarvik::copilot_view;

// clang-format off
constexpr auto p5_10_elements = elements(
    background(29001),
    lit_picture(29001),
    icon(13145, {48, 146}, 12, lamp_shown_25_lamp),
    icon(13133, {200, 55}, 12, lamp_shown_24_lamp),
    icon(13121, {129, 55}, 12, lamp_shown_23_lamp),
    icon(13109, {48, 55}, 12, lamp_shown_22_lamp),
    icon(69014, {343, 117}, 1, hover_p5_3_img));

constexpr auto p5_10_tip = tooltip_table(
    lamp_signal_22_tip, lamp_signal_23_tip, lamp_signal_24_tip, lamp_signal_25_tip,  // 1-4
    hover_p5_3_tip);                                                                  // 5

// The hover-clear area reaches past the gauge's right edge, where nothing lies.
constexpr auto p5_10_mouse = mouse_list(
    whole_gauge_hover({0, 0, 523, 211}, hover_clear),
    group({343, 117, 81, 80}, p5_10_tip(5), area(kHotspot, CURSOR_HAND, hover_p5_3_click)),
    group({48, 55, 70, 90}, p5_10_tip(1)),
    group({129, 55, 70, 90}, p5_10_tip(2)),
    group({200, 55, 70, 90}, p5_10_tip(3)),
    group({48, 146, 70, 90}, p5_10_tip(4)));
// clang-format on

Gauge p5_10{p5_10_header, "p5_10", 437, p5_10_elements, p5_10_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
