// p5_9: the twelve fire and valve lamps (523 x 211) of the main view's overhead
// edge, and the hotspot to the pedestal view.
#include "gauge_table.h"
#include "overhead_edge.h"
#include "overhead_view.h"

// Builds the overhead tile p5_9 from three constant tables: the drawing elements (background, lit
// picture, twelve 12-frame lamp icons and the hotspot highlight), the tooltip table, and the mouse
// list. The mouse list opens with a whole-tile hover that clears the highlight records, then the
// hotspot, which is the only area that takes clicks, then twelve rectangles that only show
// tooltips. Gauge ties the header, the name, the width 523 and both tables together.
GAUGEHDR p5_9_header;

namespace tarvik::overhead_view {
namespace {

using namespace tarvik::main_view;

// clang-format off
constexpr auto p5_9_elements = elements(
    background(29037),
    lit_picture(29037),
    icon(13217, {376, 123}, 12, lamp_shown_11_lamp),
    icon(13205, {313, 123}, 12, lamp_shown_10_lamp),
    icon(13193, {248, 123}, 12, lamp_shown_9_lamp),
    icon(13097, {376, 29}, 12, lamp_shown_5_lamp),
    icon(13085, {313, 29}, 12, lamp_shown_4_lamp),
    icon(13073, {248, 29}, 12, lamp_shown_3_lamp),
    icon(13181, {134, 123}, 12, lamp_shown_8_lamp),
    icon(13169, {69, 123}, 12, lamp_shown_7_lamp),
    icon(13157, {0, 123}, 12, lamp_shown_6_lamp),
    icon(13061, {134, 29}, 12, lamp_shown_2_lamp),
    icon(13049, {69, 29}, 12, lamp_shown_1_lamp),
    icon(13037, {0, 29}, 12, lamp_shown_0_lamp),
    icon(69013, {170, 131}, 1, hover_p5_2_img));

// The argument order sets the 1-based index that p5_9_tip(n) looks up, so reordering these
// arguments silently moves tooltips between rectangles.
constexpr auto p5_9_tip = tooltip_table(
    lamp_signal_0_tip, lamp_signal_1_tip, lamp_signal_2_tip, lamp_signal_3_tip,  // 1-12
    lamp_signal_4_tip, lamp_signal_5_tip, lamp_signal_6_tip, lamp_signal_7_tip,
    lamp_signal_8_tip, lamp_signal_9_tip, lamp_signal_10_tip, lamp_signal_11_tip,
    hover_p5_2_tip);  // 13

// Tip n sits over lamp_shown_(n-1): tip(4) at {248, 29} covers lamp_shown_3, and tip(10) at {248,
// 123} covers lamp_shown_9, so moving a lamp icon means moving its rectangle too.
constexpr auto p5_9_mouse = mouse_list(
    whole_gauge_hover({0, 0, 523, 211}, hover_clear),
    group({170, 131, 105, 73}, p5_9_tip(13), area(kHotspot, CURSOR_HAND, hover_p5_2_click)),
    group({0, 29, 70, 90}, p5_9_tip(1)),
    group({69, 29, 70, 90}, p5_9_tip(2)),
    group({134, 29, 70, 90}, p5_9_tip(3)),
    group({248, 29, 70, 90}, p5_9_tip(4)),
    group({313, 29, 70, 90}, p5_9_tip(5)),
    group({376, 29, 70, 90}, p5_9_tip(6)),
    group({0, 123, 70, 90}, p5_9_tip(7)),
    group({69, 123, 70, 90}, p5_9_tip(8)),
    group({134, 123, 70, 90}, p5_9_tip(9)),
    group({248, 123, 70, 90}, p5_9_tip(10)),
    group({313, 123, 70, 90}, p5_9_tip(11)),
    group({376, 123, 70, 90}, p5_9_tip(12)));
// clang-format on

Gauge p5_9{p5_9_header, "p5_9", 523, p5_9_elements, p5_9_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
