// p5_4: the COM1 control panel (815 x 361): three frequency drums, two knobs
// that tune the host's radio by key events, the power switch and a second
// switch shown only. Drums, knobs, panel detail and power switch each exist in
// a lit and an unlit set, picked by the radio's power (conditions[4]).
#include "gauge_table.h"
#include "overhead_view.h"
#include "radio_panels.h"

GAUGEHDR p5_4_header;

namespace tarvik::overhead_view {
namespace {

template <auto Record, int N>
constexpr auto lit = lit_set_picture<cond_Ovc04, Record, N>;
template <auto Record, int N>
constexpr auto unlit = unlit_set_picture<cond_Ovc04, Record, N>;

// clang-format off
constexpr auto p5_4_elements = elements(
    background(29017),
    lit_picture(29017),
    icon(9033, {89, 0}, 4, glow_while_powered<cond_Ovc04>),
    icon(1097, {341, 187}, 8, control_picture<rec::switches(87), 2>),
    icon(45001, {484, 121}, 72, unlit<val_Ovc04_1, 18>),
    icon(45073, {484, 121}, 72, lit<val_Ovc04_1, 18>),
    icon(33001, {400, 177}, 80, unlit<stp_Ovc04_2, 20>),
    icon(33161, {683, 177}, 80, unlit<stp_Ovc04_1, 20>),
    icon(9037, {324, 108}, 4, unlit_set_layer<cond_Ovc04>),
    icon(33081, {400, 177}, 80, lit<stp_Ovc04_2, 20>),
    icon(33241, {683, 177}, 80, lit<stp_Ovc04_1, 20>),
    icon(9041, {324, 108}, 4, lit_set_layer<cond_Ovc04>),
    icon(45145, {569, 121}, 40, unlit<val_Ovc04_2, 10>),
    icon(45185, {569, 121}, 40, lit<val_Ovc04_2, 10>),
    icon(45225, {599, 121}, 16, unlit<val_Ovc04_3, 4>),
    icon(45241, {599, 121}, 16, lit<val_Ovc04_3, 4>),
    icon(1001, {90, 224}, 8, lit<sw_P5_014A, 2>),
    icon(1009, {90, 224}, 8, unlit<sw_P5_014A, 2>));

constexpr auto p5_4_tip = tooltip_table(
    switches_87_tip, stp_Ovc04_1_tip, stp_Ovc04_2_tip, sw_P5_014A_tip);

constexpr auto p5_4_mouse = mouse_list(
    whole_gauge_hover({0, 0, 815, 361}, hover_clear),
    group({117, 224, 117, 76}, p5_4_tip(4), area(kClick, CURSOR_HAND, sw_P5_014A_click)),
    group({670, 179, 80, 55}, p5_4_tip(2),
          area_at({0, 0, 40, 55}, kClick, CURSOR_DOWNARROW, com1_right_knob_down),
          area_at({40, 0, 40, 55}, kClick, CURSOR_UPARROW, com1_right_knob_up)),
    group({390, 179, 80, 55}, p5_4_tip(3),
          area_at({0, 0, 40, 55}, kClick, CURSOR_DOWNARROW, com1_left_knob_down),
          area_at({40, 0, 40, 55}, kClick, CURSOR_UPARROW, com1_left_knob_up)));
// clang-format on

Gauge p5_4{p5_4_header, "p5_4", 815, p5_4_elements, p5_4_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
