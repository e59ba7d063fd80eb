// p4_4: the pedestal view's left floor tile (486 x 416), without controls.
#include "gauge_table.h"
#include "pedestal_highlights.h"

GAUGEHDR p4_4_header;

namespace tarvik::pedestal {
namespace {

// clang-format off
constexpr auto p4_4_elements = elements(
    background(25013),
    lit_picture(25013));

constexpr auto p4_4_mouse = mouse_list(
    whole_gauge_hover({0, 0, 486, 416}, hover_clear));
// clang-format on

Gauge p4_4{p4_4_header, "p4_4", 486, p4_4_elements, p4_4_mouse};

}  // namespace
}  // namespace tarvik::pedestal
