// p4_7: the autopilot controller's pop-up (343 x 266), without the brake handle
// and the two switches at the controller's right edge; a right click beside
// its controls closes it.
#include "autopilot_controller.h"
#include "gauge_table.h"

GAUGEHDR p4_7_header;

namespace tarvik::pedestal {
namespace {

// ---- Elements in drawing order -----------------------------------------------------------------
// clang-format off
constexpr auto p4_7_elements = elements(
    background(53001),
    lit_picture(53001),
    icon(1017, {19, 127}, 8, sw_P4_019A_img),
    icon(1009, {254, 127}, 8, sw_P4_020A_img),
    icon(13025, {46, 65}, 8, lamp_shown_42_lamp),
    icon(5009, {138, 65}, 8, sw_APB01_3_img),
    icon(5017, {220, 76}, 8, sw_APB03_img),
    icon(13169, {259, 17}, 12, lamp_shown_41_lamp),
    icon(21181, {157, 0}, 12, sw_Cnc28_1_img),
    icon(29201, {104, 131}, 100, turn_knob_img<pitch_wheel_upper>),
    icon(29101, {104, 131}, 100, turn_knob_img<pitch_wheel_lower>),
    icon(29001, {104, 131}, 100, turn_knob_img<pitch_wheel_rest>));

constexpr auto p4_7_tip = tooltip_table(
    sw_P4_019A_tip, sw_P4_020A_tip, sw_APB01_3_tip, sw_APB03_tip, sw_Cnc28_1_tip,  // 1-5
    lsig_lmp21_tip, lsig_APB01_tip, stp_APB01_2_tip);                              // 6-8

// ---- Mouse groups in list order ----------------------------------------------------------------
constexpr auto p4_7_mouse = mouse_list(
    group({30, 30, 343, 266}, area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10014)),
    group({259, 17, 65, 59}, p4_7_tip(6), area(kClick, kHand, extra_1_click)),
    group({46, 65, 67, 62}, p4_7_tip(7)),
    group({157, 0, 106, 98}, p4_7_tip(5),
          area_at({0, 0, 53, 98}, kHeld, kLeft, sw_Cnc28_1_left_click),
          area_at({53, 0, 53, 98}, kHeld, kRight, sw_Cnc28_1_right_click)),
    group({19, 127, 73, 109}, p4_7_tip(1), area(kClick, kHand, sw_P4_019A_click)),
    group({254, 127, 83, 109}, p4_7_tip(2), area(kClick, kHand, sw_P4_020A_click)),
    group({138, 65, 67, 62}, p4_7_tip(3), area(kHeld, kHand, sw_APB01_3_click)),
    group({220, 76, 81, 51}, p4_7_tip(4), area(kHeld, kHand, sw_APB03_click)),
    group({104, 131, 140, 140}, p4_7_tip(8),
          area_at({46, 0, 46, 46}, kHeld, kUp, pitch_wheel_click<pitch_wheel_upper>),
          area_at({46, 94, 46, 46}, kHeld, kDown, pitch_wheel_click<pitch_wheel_lower>),
          area_at({0, 46, 46, 46}, kHeld, kLeft, turn_knob_click<-1>),
          area_at({94, 46, 46, 46}, kHeld, kRight, turn_knob_click<+1>),
          area_at({46, 46, 46, 46}, kClick, kHand, turn_knob_centre_click)));
// clang-format on

Gauge p4_7{p4_7_header, "p4_7", 343, p4_7_elements, p4_7_mouse};

}  // namespace
}  // namespace tarvik::pedestal
