// p5_5: the COM2 control panel (785 x 361), laid out as COM1's mirror: three
// frequency drums, two knobs that tune the host's radio by key events, the
// power switch and a second switch shown only, in lit and unlit sets picked by
// the radio's power (conditions[5]).
#include "gauge_table.h"
#include "overhead_view.h"
#include "radio_panels.h"

GAUGEHDR p5_5_header;

namespace tarvik::overhead_view {
namespace {

template <auto Record, int N>
constexpr auto lit = lit_set_picture<cond_Ovc05, Record, N>;
template <auto Record, int N>
constexpr auto unlit = unlit_set_picture<cond_Ovc05, Record, N>;

// clang-format off
constexpr auto p5_5_elements = elements(
    background(29021),
    lit_picture(29021),
    icon(9045, {0, 0}, 4, glow_while_powered<cond_Ovc05>),
    icon(1105, {87, 187}, 8, control_picture<rec::switches(88), 2>),
    icon(53001, {239, 121}, 72, unlit<val_Ovc05_1, 18>),
    icon(53073, {239, 121}, 72, lit<val_Ovc05_1, 18>),
    icon(49001, {149, 177}, 80, unlit<stp_Ovc05_2, 20>),
    icon(49161, {431, 177}, 80, unlit<stp_Ovc05_1, 20>),
    icon(9049, {80, 108}, 4, unlit_set_layer<cond_Ovc05>),
    icon(49081, {149, 177}, 80, lit<stp_Ovc05_2, 20>),
    icon(49241, {431, 177}, 80, lit<stp_Ovc05_1, 20>),
    icon(9053, {80, 108}, 4, lit_set_layer<cond_Ovc05>),
    icon(53145, {324, 121}, 40, unlit<val_Ovc05_2, 10>),
    icon(53185, {324, 121}, 40, lit<val_Ovc05_2, 10>),
    icon(53225, {350, 121}, 16, unlit<val_Ovc05_3, 4>),
    icon(53241, {350, 121}, 16, lit<val_Ovc05_3, 4>),
    icon(1025, {548, 224}, 8, lit<sw_P5_015A, 2>),
    icon(1033, {548, 224}, 8, unlit<sw_P5_015A, 2>));

constexpr auto p5_5_tip = tooltip_table(
    switches_88_tip, stp_Ovc05_1_tip, stp_Ovc05_2_tip, sw_P5_015A_tip);

constexpr auto p5_5_mouse = mouse_list(
    whole_gauge_hover({0, 0, 785, 361}, hover_clear),
    group({582, 224, 117, 76}, p5_5_tip(4), area(kClick, CURSOR_HAND, sw_P5_015A_click)),
    group({420, 179, 80, 55}, p5_5_tip(2),
          area_at({0, 0, 40, 55}, kClick, CURSOR_DOWNARROW, com2_right_knob_down),
          area_at({40, 0, 40, 55}, kClick, CURSOR_UPARROW, com2_right_knob_up)),
    group({140, 179, 80, 55}, p5_5_tip(3),
          area_at({0, 0, 40, 55}, kClick, CURSOR_DOWNARROW, com2_left_knob_down),
          area_at({40, 0, 40, 55}, kClick, CURSOR_UPARROW, com2_left_knob_up)));
// clang-format on

Gauge p5_5{p5_5_header, "p5_5", 785, p5_5_elements, p5_5_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
