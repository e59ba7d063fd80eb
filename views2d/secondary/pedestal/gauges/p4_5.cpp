// p4_5: the autopilot controller with the brake handle beside it (638 x 416), on
// the pedestal view's lower row; a click beside its controls opens or closes
// its pop-up, p4_7.
#include "autopilot_controller.h"
#include "gauge_table.h"
#include "pedestal_highlights.h"

GAUGEHDR p4_5_header;

namespace tarvik::pedestal {
namespace {

// The controller at its place on the pedestal view, the pop-up's controller moved.
constexpr PIXPOINT kControllerOrigin = {66, -3};

// ---- Elements in drawing order -----------------------------------------------------------------
// clang-format off
constexpr auto p4_5_elements = elements(
    background(25017),
    lit_picture(25017),
    autopilot_controller_elements(kControllerOrigin),
    icon(21049, {403, 132}, 12, sw_P4_013A_img),
    icon(21061, {403, 25}, 16, sw_P4_012A_img),
    icon(17001, {153, 242}, 60, val_APBBRAKE_img),
    turn_knob_elements(kControllerOrigin));

constexpr auto p4_5_tip = tooltip_table(
    sw_P4_019A_tip, sw_P4_020A_tip, sw_APB01_3_tip, sw_APB03_tip, sw_P4_012A_tip,  //  1- 5
    sw_P4_013A_tip, sw_Cnc28_1_tip, lsig_lmp21_tip, lsig_APB01_tip,                //  6- 9
    val_APBBRAKE_tip, stp_APB01_2_tip);                                            // 10-11

constexpr AutopilotControllerTips kControllerTips = {
    .lamp_button = p4_5_tip(8), .lamp = p4_5_tip(9), .lever = p4_5_tip(7),
    .toggles = {p4_5_tip(1), p4_5_tip(2)}, .engage_buttons = {p4_5_tip(3), p4_5_tip(4)}};

// ---- Mouse groups in list order ----------------------------------------------------------------
constexpr auto p4_5_mouse = mouse_list(
    whole_gauge_hover({0, 0, 638, 416}, hover_clear),
    group({74, 44, 323, 209}, area(kClick, CURSOR_NONE, toggle_window_10014)),
    autopilot_controller_groups(kControllerOrigin, kControllerTips),
    group({403, 25, 168, 107}, p4_5_tip(5),
          area_at({0, 0, 168, 53}, kHeld, kUp, spring_switch_click<3>),
          area_at({0, 53, 168, 53}, kHeld, kDown, spring_switch_click<2>)),
    group({402, 131, 168, 77}, p4_5_tip(6), area(kHeld, kDown, sw_P4_013A_click)),
    group({153, 242, 197, 83}, p4_5_tip(10), area(kClick, kHand, val_APBBRAKE_key_65752)),
    turn_knob_group(kControllerOrigin, p4_5_tip(11)));
// clang-format on

Gauge p4_5{p4_5_header, "p4_5", 638, p4_5_elements, p4_5_mouse};

}  // namespace
}  // namespace tarvik::pedestal
