// p4_7: the autopilot controller's pop-up (343 x 266), without the brake handle
// and the two switches at the controller's right edge; a right click beside
// its controls closes it.
#include "autopilot_controller.h"
#include "gauge_table.h"

GAUGEHDR p4_7_header;

namespace tarvik::pedestal {
namespace {

// The controller fills the pop-up.
constexpr PIXPOINT kControllerOrigin = {0, 0};

// ---- Elements in drawing order -----------------------------------------------------------------
// clang-format off
constexpr auto p4_7_elements = elements(
    background(53001),
    lit_picture(53001),
    autopilot_controller_elements(kControllerOrigin),
    turn_knob_elements(kControllerOrigin));

constexpr auto p4_7_tip = tooltip_table(
    sw_P4_019A_tip, sw_P4_020A_tip, sw_APB01_3_tip, sw_APB03_tip, sw_Cnc28_1_tip,  // 1-5
    lsig_lmp21_tip, lsig_APB01_tip, stp_APB01_2_tip);                              // 6-8

constexpr AutopilotControllerTips kControllerTips = {
    .lamp_button = p4_7_tip(6), .lamp = p4_7_tip(7), .lever = p4_7_tip(5),
    .toggles = {p4_7_tip(1), p4_7_tip(2)}, .engage_buttons = {p4_7_tip(3), p4_7_tip(4)}};

// ---- Mouse groups in list order ----------------------------------------------------------------
constexpr auto p4_7_mouse = mouse_list(
    group({30, 30, 343, 266}, area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10014)),
    autopilot_controller_groups(kControllerOrigin, kControllerTips),
    turn_knob_group(kControllerOrigin, p4_7_tip(8)));
// clang-format on

Gauge p4_7{p4_7_header, "p4_7", 343, p4_7_elements, p4_7_mouse};

}  // namespace
}  // namespace tarvik::pedestal
