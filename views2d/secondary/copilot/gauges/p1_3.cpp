// p1_3: the centre engine panel as the co-pilot sees it (453 x 732): the captain's
// engine panel with its lamps, gear and flap warning panel, push button and
// placard strip, arrows to the main view and the pedestal, and a flap needle
// that shows the flaps also without instrument power.
#include "copilot_highlights.h"
#include "engine_panel.h"
#include "flight_instruments.h"
#include "gauge_table.h"

GAUGEHDR p1_3_header;

namespace tarvik::copilot_view {
namespace {

using namespace main_view;

// The stabiliser keeps the captain's instrument-power gate; the flaps have none.
constexpr auto rd_PRI_COV_FLAPS_ungated_needle = lighting_variants<value_of<rec::readings(26)>>;

// The captain's engine instruments, moved to their place on this panel.
constexpr PIXPOINT kEnginePanelOrigin = {-3, 1};

// clang-format off
constexpr auto p1_3_tip = tooltip_table(
    hover_p1_3_tip, hover_p1_4_tip, btn_Pri40_tip, lamp_test_btn_2_tip,  // 1-4
    tsig_TBL51_tip, tsig_TBL52_tip, tsig_TBL53_tip, tsig_TBL15_tip,      // 5-8
    l2sig_Pri35_1_tip, l2sig_Pri35_2_tip, l2sig_Pri35_3_tip, l2sig_Pri35_4_tip,  // 9-16
    l2sig_Pri35_5_tip, l2sig_Pri35_6_tip, l2sig_Pri35_7_tip, l2sig_Pri35_8_tip,
    rd_PRI_COV_STAB_tip, rd_PRI_COV_FLAPS_tip,          // 17, 18
    readings_23_tip, readings_24_tip, readings_25_tip,  // 19-21
    rd_Pri41_1_tip, rd_Pri41_2_tip, rd_Pri41_3_tip,     // 22-24
    rd_Pri42_1_tip, rd_Pri42_2_tip, rd_Pri42_3_tip);    // 25-27

constexpr auto p1_3_elements = elements(
    background(33000),
    lit_picture(33001),
    icon(33010, {0, 87}, 1, hover_p1_4_img),
    icon(33011, {88, 681}, 1, hover_p1_3_img),
    icon(33020, {0, 362}, 8, btn_Pri40_img),
    icon(33030, {362, 339}, 12, tshw_TBL15_lamp),
    icon(33042, {362, 292}, 12, tshw_TBL53_lamp),
    icon(33054, {362, 246}, 12, tshw_TBL52_lamp),
    icon(33066, {0, 245}, 12, tshw_TBL51_lamp),
    icon(33100, {229, 234}, 12, l2shw_Pri35_8_lamp),
    icon(33112, {205, 223}, 12, l2shw_Pri35_7_lamp),
    icon(33124, {184, 234}, 12, l2shw_Pri35_6_lamp),
    icon(33136, {250, 200}, 12, l2shw_Pri35_5_lamp),
    icon(33148, {229, 200}, 12, l2shw_Pri35_4_lamp),
    icon(33160, {205, 193}, 12, l2shw_Pri35_3_lamp),
    icon(33172, {184, 200}, 12, l2shw_Pri35_2_lamp),
    icon(33184, {136, 200}, 12, l2shw_Pri35_1_lamp),
    needle_variants(33200, stabiliser_dial(kEnginePanelOrigin), rd_PRI_COV_STAB_needle),
    lit_picture(33210, {67, 212}),
    needle_variants(33220, flaps_dial(kEnginePanelOrigin), rd_PRI_COV_FLAPS_ungated_needle),
    lit_picture(33230, {299, 210}),
    engine_instrument_elements(kEnginePanelOrigin, 33000));

constexpr auto p1_3_mouse = mouse_list(
    whole_gauge_hover({0, 0, 453, 732}, clear_copilot_highlights),
    group({0, 20, 45, 144}, area(kClick, kHand, toggle_window_10023)),
    group({88, 681, 103, 51}, p1_3_tip(1), area(kHotspot, kHand, copilot_hotspot_10004)),
    group({0, 87, 54, 106}, p1_3_tip(2), area(kHotspot, kHand, copilot_hotspot_0)),
    group({65, 210, 60, 60}, p1_3_tip(17)),
    group({297, 210, 60, 60}, p1_3_tip(18)),
    group({66, 305, 80, 80}, p1_3_tip(19)),
    group({170, 305, 80, 80}, p1_3_tip(20)),
    group({277, 305, 80, 80}, p1_3_tip(21)),
    group({-6, 394, 140, 140}, p1_3_tip(22)),
    group({140, 394, 140, 140}, p1_3_tip(23)),
    group({288, 394, 140, 140}, p1_3_tip(24)),
    group({-6, 556, 140, 140}, p1_3_tip(25)),
    group({141, 556, 140, 140}, p1_3_tip(26)),
    group({288, 556, 140, 140}, p1_3_tip(27)),
    group({0, 362, 30, 30}, p1_3_tip(3), area(kHeld, kHand, btn_Pri40_click)),
    group({202, 250, 30, 30}, p1_3_tip(4), area(kHeld, kHand, lamp_test_btn_2_click)),
    group({0, 246, 64, 46}, p1_3_tip(5)),
    group({362, 246, 65, 46}, p1_3_tip(6)),
    group({362, 292, 65, 47}, p1_3_tip(7)),
    group({362, 339, 65, 48}, p1_3_tip(8)),
    group({136, 200, 48, 36}, p1_3_tip(9)),
    group({184, 200, 21, 34}, p1_3_tip(10)),
    group({205, 193, 24, 30}, p1_3_tip(11)),
    group({229, 200, 21, 34}, p1_3_tip(12)),
    group({250, 200, 43, 34}, p1_3_tip(13)),
    group({184, 234, 21, 26}, p1_3_tip(14)),
    group({205, 223, 24, 37}, p1_3_tip(15)),
    group({229, 234, 21, 26}, p1_3_tip(16)));
// clang-format on

Gauge p1_3{p1_3_header, "p1_3", 453, p1_3_elements, p1_3_mouse};

}  // namespace
}  // namespace tarvik::copilot_view
