// p0_6: the centre column of the main view: stabiliser and flap indicators, the
// warning lamps, the gear and flap warning panel, the engine instruments, a push
// button, the caution placard strip and the hotspots to the co-pilot's view and
// the pedestal.
#include "engine_panel.h"
#include "flight_instruments.h"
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

// The engine instruments at their place on this panel.
constexpr PIXPOINT kEnginePanelOrigin = {0, 0};

// clang-format off
constexpr auto p0_6_tip = tooltip_table(
    hover_p0_3_tip, hover_p0_4_tip, btn_Pri40_tip, lamp_test_btn_2_tip,  // 1-4
    tsig_TBL51_tip, tsig_TBL52_tip, tsig_TBL53_tip, tsig_TBL15_tip,      // 5-8
    l2sig_Pri35_1_tip, l2sig_Pri35_2_tip, l2sig_Pri35_3_tip, l2sig_Pri35_4_tip,  // 9-16
    l2sig_Pri35_5_tip, l2sig_Pri35_6_tip, l2sig_Pri35_7_tip, l2sig_Pri35_8_tip,
    rd_PRI_COV_STAB_tip, rd_PRI_COV_FLAPS_tip,          // 17, 18
    readings_23_tip, readings_24_tip, readings_25_tip,  // 19-21
    rd_Pri41_1_tip, rd_Pri41_2_tip, rd_Pri41_3_tip,     // 22-24
    rd_Pri42_1_tip, rd_Pri42_2_tip, rd_Pri42_3_tip);    // 25-27

constexpr auto p0_6_elements = elements(
    background(16000),
    lit_picture(16001),
    icon(16010, {380, 85}, 1, hover_p0_4_img),
    icon(16011, {237, 682}, 1, hover_p0_3_img),
    icon(16020, {3, 361}, 8, btn_Pri40_img),
    icon(16030, {365, 338}, 12, tshw_TBL15_lamp),
    icon(16042, {365, 291}, 12, tshw_TBL53_lamp),
    icon(16054, {365, 245}, 12, tshw_TBL52_lamp),
    icon(16066, {3, 244}, 12, tshw_TBL51_lamp),
    icon(16100, {232, 233}, 12, l2shw_Pri35_8_lamp),
    icon(16112, {208, 222}, 12, l2shw_Pri35_7_lamp),
    icon(16124, {187, 233}, 12, l2shw_Pri35_6_lamp),
    icon(16136, {253, 199}, 12, l2shw_Pri35_5_lamp),
    icon(16148, {232, 199}, 12, l2shw_Pri35_4_lamp),
    icon(16160, {208, 192}, 12, l2shw_Pri35_3_lamp),
    icon(16172, {187, 199}, 12, l2shw_Pri35_2_lamp),
    icon(16184, {139, 199}, 12, l2shw_Pri35_1_lamp),
    needle_variants(16200, stabiliser_dial(kEnginePanelOrigin), rd_PRI_COV_STAB_needle),
    lit_picture(16210, {70, 211}),
    needle_variants(16220, flaps_dial(kEnginePanelOrigin), rd_PRI_COV_FLAPS_needle),
    lit_picture(16230, {302, 209}),
    engine_instrument_elements(kEnginePanelOrigin, 16000));

constexpr auto p0_6_mouse = mouse_list(
    whole_gauge_hover({0, 0, 430, 730}, clear_view_highlights),
    group({0, 18, 60, 146}, area(MOUSE_CLICKS, CURSOR_HAND, toggle_window_10023)),
    group({237, 682, 103, 51}, p0_6_tip(1),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p0_3_click)),
    group({380, 85, 54, 106}, p0_6_tip(2),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, hover_p0_4_click)),
    group({68, 209, 60, 60}, p0_6_tip(17)),
    group({300, 209, 60, 60}, p0_6_tip(18)),
    group({69, 304, 80, 80}, p0_6_tip(19)),
    group({173, 304, 80, 80}, p0_6_tip(20)),
    group({280, 304, 80, 80}, p0_6_tip(21)),
    group({-3, 393, 140, 140}, p0_6_tip(22)),
    group({143, 393, 140, 140}, p0_6_tip(23)),
    group({291, 393, 140, 140}, p0_6_tip(24)),
    group({-3, 555, 140, 140}, p0_6_tip(25)),
    group({144, 555, 140, 140}, p0_6_tip(26)),
    group({291, 555, 140, 140}, p0_6_tip(27)),
    group({3, 361, 33, 32}, p0_6_tip(3), area(kHeld, CURSOR_HAND, btn_Pri40_click)),
    group({207, 248, 30, 30}, p0_6_tip(4), area(kHeld, CURSOR_HAND, lamp_test_btn_2_click)),
    group({3, 245, 64, 46}, p0_6_tip(5)),
    group({365, 245, 65, 46}, p0_6_tip(6)),
    group({365, 291, 65, 47}, p0_6_tip(7)),
    group({365, 338, 65, 48}, p0_6_tip(8)),
    group({139, 199, 48, 36}, p0_6_tip(9)),
    group({187, 199, 21, 34}, p0_6_tip(10)),
    group({208, 192, 24, 30}, p0_6_tip(11)),
    group({232, 199, 21, 34}, p0_6_tip(12)),
    group({253, 199, 43, 34}, p0_6_tip(13)),
    group({187, 233, 21, 26}, p0_6_tip(14)),
    group({208, 222, 24, 37}, p0_6_tip(15)),
    group({232, 233, 21, 26}, p0_6_tip(16)));
// clang-format on

Gauge p0_6{p0_6_header, "p0_6", 430, p0_6_elements, p0_6_mouse};

}  // namespace
}  // namespace tarvik::main_view
