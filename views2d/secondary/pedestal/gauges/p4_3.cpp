// p4_3: the pedestal view's right pedal tile (476 x 784) with the hotspot to the
// co-pilot's view.
#include "gauge_table.h"
#include "pedestal_highlights.h"

GAUGEHDR p4_3_header;

namespace tarvik::pedestal {
namespace {

// clang-format off
constexpr auto p4_3_elements = elements(
    background(25009),
    lit_picture(25009),
    icon(41011, {383, 9}, 1, hover_p4_3_img));

constexpr auto p4_3_tip = tooltip_table(hover_p4_3_tip);

constexpr auto p4_3_mouse = mouse_list(
    whole_gauge_hover({0, 0, 476, 784}, hover_clear),
    group({383, 9, 81, 80}, p4_3_tip(1),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p4_3_click)));
// clang-format on

Gauge p4_3{p4_3_header, "p4_3", 476, p4_3_elements, p4_3_mouse};

}  // namespace
}  // namespace tarvik::pedestal
