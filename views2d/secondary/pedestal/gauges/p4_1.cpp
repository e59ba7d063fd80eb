// p4_1: the pedestal view's left pedal tile (486 x 784) with the hotspot to the
// main view.
#include "gauge_table.h"
#include "pedestal_highlights.h"

GAUGEHDR p4_1_header;

namespace tarvik::pedestal {
namespace {

// clang-format off
constexpr auto p4_1_elements = elements(
    background(25001),
    lit_picture(25001),
    icon(41009, {10, 9}, 1, hover_p4_1_img));

constexpr auto p4_1_tip = tooltip_table(hover_p4_1_tip);

constexpr auto p4_1_mouse = mouse_list(
    whole_gauge_hover({0, 0, 486, 784}, hover_clear),
    group({10, 9, 81, 80}, p4_1_tip(1),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p4_1_click)));
// clang-format on

Gauge p4_1{p4_1_header, "p4_1", 486, p4_1_elements, p4_1_mouse};

}  // namespace
}  // namespace tarvik::pedestal
