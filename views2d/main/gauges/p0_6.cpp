// p0_6: the centre column of the main view: stabiliser and flap indicators, the
// warning lamps, the gear and flap warning panel, the engine instruments, a push
// button, the caution placard strip and the hotspots to the co-pilot's view and
// the pedestal.
#include "engine_panel.h"
#include "gauge_table.h"
#include "main_view_highlights.h"

GAUGEHDR p0_6_header;

namespace tarvik::main_view {
namespace {

// ---- Hotspots to the pedestal (values[26]) and to the co-pilot's view (values[27]) -------------
constexpr auto hover_p0_3_img = highlight_picture<hover_p0_3>;
constexpr auto hover_p0_4_img = highlight_picture<hover_p0_4>;
constexpr auto hover_p0_3_click =
    view_hotspot<hover_p0_3, WINDOW_PEDESTAL_VIEW, WINDOW_LIGHTS, WINDOW_MAIN_PANEL>;
constexpr auto hover_p0_4_click =
    view_hotspot<hover_p0_4, WINDOW_COPILOT_VIEW, WINDOW_LIGHTS, WINDOW_MAIN_PANEL>;
constexpr auto hover_p0_3_tip = text_tip<hover_p0_3>;
constexpr auto hover_p0_4_tip = text_tip<hover_p0_4>;

// The engine panel at its place on this gauge.
constexpr PIXPOINT kEnginePanelOrigin = {0, 0};

// clang-format off
constexpr auto p0_6_tip = engine_panel_tooltips(hover_p0_3_tip, hover_p0_4_tip);  // 1, 2; 3-27 the panel

constexpr auto p0_6_elements = elements(
    background(16000),
    lit_picture(16001),
    icon(16010, {380, 85}, 1, hover_p0_4_img),
    icon(16011, {237, 682}, 1, hover_p0_3_img),
    engine_panel_elements(kEnginePanelOrigin, 16000, rd_PRI_COV_FLAPS_needle));

constexpr auto p0_6_mouse = mouse_list(
    whole_gauge_hover({0, 0, 430, 730}, clear_view_highlights),
    group({0, 18, 60, 146}, area(MOUSE_CLICKS, CURSOR_HAND, toggle_window_10023)),
    group({237, 682, 103, 51}, p0_6_tip(1),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p0_3_click)),
    group({380, 85, 54, 106}, p0_6_tip(2),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p0_4_click)),
    engine_panel_dial_labels(kEnginePanelOrigin, p0_6_tip),
    group({3, 361, 33, 32}, p0_6_tip(3), area(kHeld, CURSOR_HAND, btn_Pri40_click)),
    group({207, 248, 30, 30}, p0_6_tip(4), area(kHeld, CURSOR_HAND, lamp_test_btn_2_click)),
    engine_panel_lamp_labels(kEnginePanelOrigin, p0_6_tip));
// clang-format on

Gauge p0_6{p0_6_header, "p0_6", 430, p0_6_elements, p0_6_mouse};

}  // namespace
}  // namespace tarvik::main_view
