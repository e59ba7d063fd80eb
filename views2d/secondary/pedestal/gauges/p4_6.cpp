// p4_6: the pedestal view's right floor tile (476 x 416), without controls.
#include "gauge_table.h"
#include "pedestal_highlights.h"

GAUGEHDR p4_6_header;

namespace tarvik::pedestal {
namespace {

// clang-format off
constexpr auto p4_6_elements = elements(
    background(25021),
    lit_picture(25021));

constexpr auto p4_6_mouse = mouse_list(
    whole_gauge_hover({0, 0, 476, 416}, hover_clear));
// clang-format on

Gauge p4_6{p4_6_header, "p4_6", 476, p4_6_elements, p4_6_mouse};

}  // namespace
}  // namespace tarvik::pedestal
