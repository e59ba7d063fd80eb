// p4_5: the autopilot controller with the brake handle beside it (638 x 416), on
// the pedestal view's lower row; a click beside its controls opens or closes
// its pop-up, p4_7.
#include "autopilot_controller.h"
#include "gauge_table.h"
#include "pedestal_highlights.h"

GAUGEHDR p4_5_header;

namespace tarvik::pedestal {
namespace {

// ---- Elements in drawing order -----------------------------------------------------------------
// clang-format off
constexpr auto p4_5_elements = elements(
    background(25017),
    lit_picture(25017),
    icon(1017, {85, 124}, 8, sw_P4_019A_img),
    icon(1009, {320, 124}, 8, sw_P4_020A_img),
    icon(13025, {112, 62}, 8, lamp_shown_42_lamp),
    icon(5009, {204, 62}, 8, sw_APB01_3_img),
    icon(5017, {286, 73}, 8, sw_APB03_img),
    icon(13169, {325, 14}, 12, lamp_shown_41_lamp),
    icon(21181, {223, -3}, 12, sw_Cnc28_1_img),
    icon(21049, {403, 132}, 12, sw_P4_013A_img),
    icon(21061, {403, 25}, 16, sw_P4_012A_img),
    icon(17001, {153, 242}, 60, val_APBBRAKE_img),
    icon(29201, {170, 128}, 100, turn_knob_img<pitch_wheel_upper>),
    icon(29101, {170, 128}, 100, turn_knob_img<pitch_wheel_lower>),
    icon(29001, {170, 128}, 100, turn_knob_img<pitch_wheel_rest>));

constexpr auto p4_5_tip = tooltip_table(
    sw_P4_019A_tip, sw_P4_020A_tip, sw_APB01_3_tip, sw_APB03_tip, sw_P4_012A_tip,  //  1- 5
    sw_P4_013A_tip, sw_Cnc28_1_tip, lsig_lmp21_tip, lsig_APB01_tip,                //  6- 9
    val_APBBRAKE_tip, stp_APB01_2_tip);                                            // 10-11

// ---- Mouse groups in list order ----------------------------------------------------------------
constexpr auto p4_5_mouse = mouse_list(
    whole_gauge_hover({0, 0, 638, 416}, hover_clear),
    group({74, 44, 323, 209}, area(kClick, CURSOR_NONE, toggle_window_10014)),
    group({325, 14, 65, 59}, p4_5_tip(8), area(kClick, kHand, extra_1_click)),
    group({112, 62, 67, 62}, p4_5_tip(9)),
    group({223, -3, 106, 98}, p4_5_tip(7),
          area_at({0, 0, 53, 98}, kHeld, kLeft, sw_Cnc28_1_left_click),
          area_at({53, 0, 53, 98}, kHeld, kRight, sw_Cnc28_1_right_click)),
    group({85, 124, 73, 109}, p4_5_tip(1), area(kClick, kHand, sw_P4_019A_click)),
    group({320, 124, 83, 109}, p4_5_tip(2), area(kClick, kHand, sw_P4_020A_click)),
    group({204, 62, 67, 62}, p4_5_tip(3), area(kHeld, kHand, sw_APB01_3_click)),
    group({286, 73, 81, 51}, p4_5_tip(4), area(kHeld, kHand, sw_APB03_click)),
    group({403, 25, 168, 107}, p4_5_tip(5),
          area_at({0, 0, 168, 53}, kHeld, kUp, spring_switch_click<3>),
          area_at({0, 53, 168, 53}, kHeld, kDown, spring_switch_click<2>)),
    group({402, 131, 168, 77}, p4_5_tip(6), area(kHeld, kDown, sw_P4_013A_click)),
    group({153, 242, 197, 83}, p4_5_tip(10), area(kClick, kHand, val_APBBRAKE_key_65752)),
    group({170, 128, 140, 140}, p4_5_tip(11),
          area_at({46, 0, 46, 46}, kHeld, kUp, pitch_wheel_click<pitch_wheel_upper>),
          area_at({46, 94, 46, 46}, kHeld, kDown, pitch_wheel_click<pitch_wheel_lower>),
          area_at({0, 46, 46, 46}, kHeld, kLeft, turn_knob_click<-1>),
          area_at({94, 46, 46, 46}, kHeld, kRight, turn_knob_click<+1>),
          area_at({46, 46, 46, 46}, kClick, kHand, turn_knob_centre_click)));
// clang-format on

Gauge p4_5{p4_5_header, "p4_5", 638, p4_5_elements, p4_5_mouse};

}  // namespace
}  // namespace tarvik::pedestal
