// p1_3: the centre engine panel as the co-pilot sees it (453 x 732): the captain's
// engine panel with its lamps, gear and flap warning panel, push button and
// placard strip, arrows to the main view and the pedestal, and a flap needle
// that shows the flaps also without instrument power.
#include "copilot_highlights.h"
#include "engine_panel.h"
#include "gauge_table.h"

GAUGEHDR p1_3_header;

namespace tarvik::copilot_view {
namespace {

using namespace main_view;

// The stabiliser keeps the captain's instrument-power gate; the flaps have none.
constexpr auto rd_PRI_COV_FLAPS_ungated_needle = lighting_variants<value_of<rec::readings(26)>>;

// The captain's engine panel, moved to its place on this gauge.
constexpr PIXPOINT kEnginePanelOrigin = {-3, 1};

// clang-format off
constexpr auto p1_3_tip = engine_panel_tooltips(hover_p1_3_tip, hover_p1_4_tip);  // 1, 2; 3-27 the panel

constexpr auto p1_3_elements = elements(
    background(33000),
    lit_picture(33001),
    icon(33010, {0, 87}, 1, hover_p1_4_img),
    icon(33011, {88, 681}, 1, hover_p1_3_img),
    engine_panel_elements(kEnginePanelOrigin, 33000, rd_PRI_COV_FLAPS_ungated_needle));

constexpr auto p1_3_mouse = mouse_list(
    whole_gauge_hover({0, 0, 453, 732}, clear_copilot_highlights),
    group({0, 20, 45, 144}, area(kClick, kHand, toggle_window_10023)),
    group({88, 681, 103, 51}, p1_3_tip(1), area(kHotspot, kHand, copilot_hotspot_10004)),
    group({0, 87, 54, 106}, p1_3_tip(2), area(kHotspot, kHand, copilot_hotspot_0)),
    engine_panel_dial_labels(kEnginePanelOrigin, p1_3_tip),
    group({0, 362, 30, 30}, p1_3_tip(3), area(kHeld, kHand, btn_Pri40_click)),
    group({202, 250, 30, 30}, p1_3_tip(4), area(kHeld, kHand, lamp_test_btn_2_click)),
    engine_panel_lamp_labels(kEnginePanelOrigin, p1_3_tip));
// clang-format on

Gauge p1_3{p1_3_header, "p1_3", 453, p1_3_elements, p1_3_mouse};

}  // namespace
}  // namespace tarvik::copilot_view
