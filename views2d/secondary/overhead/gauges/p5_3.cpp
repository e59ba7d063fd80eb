// p5_3: the windshield heating (662 x 276), right of the overhead panel's top
// row: three toggles.
#include "gauge_table.h"
#include "overhead_lights.h"
#include "overhead_view.h"

GAUGEHDR p5_3_header;

namespace tarvik::overhead_view {
namespace {

// clang-format off
constexpr auto p5_3_elements = elements(
    background(29013),
    lit_picture(29013),
    icon(1121, {415, 68}, 8, sw_P5_013A_img),
    icon(1129, {332, 68}, 8, sw_P5_012A_img),
    icon(1113, {268, 68}, 8, sw_P5_011A_img));

constexpr auto p5_3_tip = tooltip_table(sw_P5_011A_tip, sw_P5_012A_tip, sw_P5_013A_tip);

constexpr auto p5_3_mouse = mouse_list(
    whole_gauge_hover({0, 0, 662, 276}, hover_clear),
    group({268, 68, 64, 193}, p5_3_tip(1), area(kClick, CURSOR_HAND, sw_P5_011A_click)),
    group({332, 68, 83, 193}, p5_3_tip(2), area(kClick, CURSOR_HAND, sw_P5_012A_click)),
    group({415, 68, 75, 193}, p5_3_tip(3), area(kClick, CURSOR_HAND, sw_P5_013A_click)));
// clang-format on

Gauge p5_3{p5_3_header, "p5_3", 662, p5_3_elements, p5_3_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
