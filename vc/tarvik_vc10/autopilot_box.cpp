// APB01 (450 x 450): the autopilot box. Over the lit texture, the engage lamp
// and the two engage buttons, then the lettering of the box in eight labels.
#include "autopilot_box.h"

namespace tarvik::vc {

GAUGEHDR APB01_header;

namespace {
using namespace pedestal;

constexpr ELEMENT_HEADER label_overlay(ID bitmap, PIXPOINT at) {
  return icon(bitmap, at, 4, indication_overlay_cb);
}

// ---- Elements in drawing order
// -------------------------------------------------------------------
// clang-format off
constexpr auto APB01_elements = elements(
    background(60069),
    icon(60069, {0, 0}, 4, lighting_frame_cb),
    icon(60073, {35, 46}, 8, vc::lsig_APB01_img),
    icon(60081, {162, 46}, 8, vc::sw_APB01_3_img),
    icon(60089, {284, 46}, 8, vc::sw_APB03_img),
    label_overlay(60097, {35, 10}),      // engage lamp
    label_overlay(60101, {162, 10}),     // engage buttons
    label_overlay(60105, {284, 10}),
    label_overlay(60109, {40, 100}),     // toggles
    label_overlay(60113, {340, 100}),
    label_overlay(60117, {40, 270}),
    label_overlay(60121, {340, 270}),
    label_overlay(60125, {110, 340}));   // turn knob and pitch wheel

constexpr auto APB01_tip = tooltip_table(
    sw_P4_019A_tip, sw_P4_020A_tip, sw_APB01_3_tip, sw_APB03_tip, stp_APB01_2_tip);  // 1-5

// ---- Mouse groups in list order ------------------------------------------------------------------
// The knob and wheel have no centre part here; APB03 has one.
constexpr auto APB01_mouse = mouse_list(
    group({40, 127, 75, 138}, APB01_tip(1), area(kClick, kHand, sw_P4_019A_click)),
    group({340, 127, 75, 138}, APB01_tip(2), area(kClick, kHand, sw_P4_020A_click)),
    group({183, 45, 60, 60}, APB01_tip(3), area(kHeld, kHand, sw_APB01_3_click)),
    group({300, 45, 60, 60}, APB01_tip(4), area(kHeld, kHand, sw_APB03_click)),
    group({110, 115, 220, 220}, APB01_tip(5),
          area_at({73, 0, 73, 73}, kHeld, CURSOR_UPARROW, pitch_wheel_click<pitch_wheel_upper>),
          area_at({73, 146, 73, 73}, kHeld, CURSOR_DOWNARROW, pitch_wheel_click<pitch_wheel_lower>),
          area_at({0, 73, 73, 73}, kHeld, CURSOR_LEFTARROW, turn_knob_click<-1>),
          area_at({146, 73, 73, 73}, kHeld, CURSOR_RIGHTARROW, turn_knob_click<+1>)));
// clang-format on

Gauge APB01{APB01_header, "APB01", 450, APB01_elements, APB01_mouse};

}  // namespace
}  // namespace tarvik::vc
