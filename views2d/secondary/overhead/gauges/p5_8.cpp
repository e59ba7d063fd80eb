// p5_8: the fire-extinguishing push buttons (640 x 211), left of the overhead
// panel's bottom row: the seven buttons and the family-A lamp-test button of
// the main view's overhead edge and windshield frame, and the hotspot back to
// the main view.
#include "gauge_table.h"
#include "overhead_edge.h"
#include "overhead_view.h"
#include "windshield_frame.h"

GAUGEHDR p5_8_header;

namespace tarvik::overhead_view {
namespace {

using namespace tarvik::main_view;

// clang-format off
constexpr auto p5_8_elements = elements(
    background(29033),
    lit_picture(29033),
    icon(5057, {467, 66}, 8, lamp_test_btn_1_img),
    icon(5025, {477, 154}, 8, buttons_8_img),
    icon(5017, {405, 154}, 8, buttons_7_img),
    icon(5009, {304, 154}, 8, buttons_6_img),
    icon(5001, {230, 154}, 8, buttons_5_img),
    icon(5033, {395, 66}, 8, buttons_4_img),
    icon(5033, {294, 66}, 8, buttons_3_img),
    icon(5033, {220, 66}, 8, buttons_2_img),
    icon(69012, {10, 117}, 1, hover_p5_1_img));

constexpr auto p5_8_tip = tooltip_table(
    hover_p5_1_tip, buttons_2_tip, buttons_3_tip, buttons_4_tip, buttons_5_tip, buttons_6_tip,
    buttons_7_tip, buttons_8_tip, lamp_test_btn_1_tip);

constexpr auto p5_8_mouse = mouse_list(
    whole_gauge_hover({0, 0, 640, 211}, hover_clear),
    group({10, 117, 81, 80}, p5_8_tip(1), area(kHotspot, CURSOR_HAND, hover_p5_1_click)),
    group({215, 62, 60, 60}, p5_8_tip(2), area(kHeld, CURSOR_HAND, buttons_2_click)),
    group({291, 62, 60, 60}, p5_8_tip(3), area(kHeld, CURSOR_HAND, buttons_3_click)),
    group({390, 62, 60, 60}, p5_8_tip(4), area(kHeld, CURSOR_HAND, buttons_4_click)),
    group({233, 152, 60, 60}, p5_8_tip(5), area(kHeld, CURSOR_HAND, buttons_5_click)),
    group({303, 152, 60, 60}, p5_8_tip(6), area(kHeld, CURSOR_HAND, buttons_6_click)),
    group({400, 152, 60, 60}, p5_8_tip(7), area(kHeld, CURSOR_HAND, buttons_7_click)),
    group({470, 152, 60, 60}, p5_8_tip(8), area(kHeld, CURSOR_HAND, buttons_8_click)),
    group({465, 62, 60, 60}, p5_8_tip(9), area(kHeld, CURSOR_HAND, lamp_test_btn_1_click)));
// clang-format on

Gauge p5_8{p5_8_header, "p5_8", 640, p5_8_elements, p5_8_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
