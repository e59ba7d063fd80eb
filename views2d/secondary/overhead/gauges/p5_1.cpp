// p5_1: the exterior lights (690 x 276), left of the overhead panel's top row
// and alone in the lights pop-up, which a right click beside the switches
// closes. Two three-position switches and three toggles.
#include "gauge_table.h"
#include "overhead_lights.h"
#include "overhead_view.h"

GAUGEHDR p5_1_header;

namespace tarvik::overhead_view {
namespace {

constexpr FLAGS32 kClose = MOUSE_RIGHTSINGLE;

// clang-format off
constexpr auto p5_1_elements = elements(
    background(29005),
    lit_picture(29005),
    icon(1049, {545, 68}, 8, sw_P5_007A_img),
    icon(1057, {469, 68}, 8, sw_P5_006A_img),
    icon(1089, {372, 68}, 8, sw_P5_005A_img),
    icon(1077, {303, 68}, 12, sw_Ovc01_2_img),
    icon(1065, {234, 68}, 12, sw_Ovc01_1_img));

constexpr auto p5_1_tip = tooltip_table(
    sw_Ovc01_1_tip, sw_Ovc01_2_tip, sw_P5_005A_tip, sw_P5_006A_tip, sw_P5_007A_tip);

constexpr auto p5_1_mouse = mouse_list(
    group({30, 30, 660, 246}, area(kClose, CURSOR_NONE, close_window_10002)),
    group({234, 101, 69, 194}, p5_1_tip(1),
          area_at({0, 0, 69, 64}, kClick, CURSOR_UPARROW, sw_Ovc01_1_set_2),
          area_at({0, 64, 69, 64}, kClick, CURSOR_HAND, sw_Ovc01_1_set_0),
          area_at({0, 130, 69, 64}, kClick, CURSOR_DOWNARROW, sw_Ovc01_1_set_1)),
    group({303, 101, 69, 194}, p5_1_tip(2),
          area_at({0, 0, 69, 64}, kClick, CURSOR_UPARROW, sw_Ovc01_2_set_2),
          area_at({0, 64, 69, 64}, kClick, CURSOR_HAND, sw_Ovc01_2_set_0),
          area_at({0, 130, 69, 64}, kClick, CURSOR_DOWNARROW, sw_Ovc01_2_set_1)),
    group({372, 68, 97, 194}, p5_1_tip(3), area(kClick, CURSOR_HAND, sw_P5_005A_click)),
    group({469, 68, 76, 194}, p5_1_tip(4), area(kClick, CURSOR_HAND, sw_P5_006A_click)),
    group({545, 68, 95, 194}, p5_1_tip(5), area(kClick, CURSOR_HAND, sw_P5_007A_click)));
// clang-format on

Gauge p5_1{p5_1_header, "p5_1", 690, p5_1_elements, p5_1_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
