// p0_2: the captain's left console (488 x 730): the auxiliary power unit's start
// panel, the lamp-test button and dimmer, ten lamps and the hotspot to the left
// side wall.
#include "gauge_table.h"
#include "left_console.h"

// Declared at global scope, outside the anonymous namespace, and passed by reference to the Gauge
// at the end of the file.
GAUGEHDR p0_2_header;

namespace tarvik::main_view {
namespace {

// Value -> clock angle.
constexpr NEEDLE_ANGLE scale_T[] = {{0, 240}, {300, 320}, {600, 40}, {900, 114}};
// Below 5, each unit turns 11 to 19 degrees (285, 296, 315, 331, 345, then 0 at 5); the last span,
// from 5 to 10, covers only 71 degrees, so the upper half of the range is squeezed.
constexpr NEEDLE_ANGLE scale_P[] = {{0, 285}, {1, 296}, {2, 315}, {3, 331},
                                    {4, 345}, {5, 0},   {10, 71}};

// Shares x 431 with the temperature needle, so both dials hang in one column, their centres 281 px
// apart; readings_66_needle drives it through scale_P.
constexpr auto pressure = needle_geometry({431, 627}, {3, 5}, 10, scale_P);
// scale_T wraps past 360 between 300 and 600 (320 degrees, then 40); each step of 300 turns 74 to
// 80 degrees. readings_45_needle drives it.
constexpr auto temperature = needle_geometry({431, 346}, {2, 4}, 10, scale_T);

// clang-format off
constexpr auto p0_2_elements = elements(
    background(12000),
    lit_picture(12001),
    needle_variants(12010, pressure, readings_66_needle),
    lit_picture(12020),
    needle_variants(12030, temperature, readings_45_needle),
    lit_picture(12040),
    icon(12050, {389, 232}, 8, lamp_test_btn_3_img),
    icon(12060, {321, 596}, 8, sw_P0_009A_img),
    icon(12070, {281, 596}, 8, sw_P0_008A_img),
    icon(12080, {442, 463}, 8, sw_P0_007A_img),
    icon(12090, {402, 463}, 8, annunciator_dimmer_img),
    icon(12100, {368, 461}, 8, sw_P0_005A_img),
    icon(12110, {317, 462}, 8, sw_P0_004A_img),
    icon(12120, {283, 462}, 8, sw_P0_003A_img),
    icon(12130, {233, 462}, 8, sw_P0_002A_img),
    icon(12140, {189, 463}, 8, sw_P0_001A_img),
    icon(12160, {210, 361}, 12, tshw_TBL47_lamp),
    icon(12180, {269, 372}, 12, tshw_TBL45_lamp),
    icon(12200, {269, 332}, 12, tshw_lmp24_lamp),
    icon(12220, {321, 372}, 12, tshw_TBL44_lamp),
    icon(12240, {321, 332}, 12, tshw_TBL43_lamp),
    icon(12260, {287, 275}, 12, tshw_TBL42_lamp),
    icon(12280, {425, 181}, 12, tshw_TBL24_lamp),
    icon(12300, {425, 148}, 12, tshw_TBL23_lamp),
    icon(12320, {425, 99}, 12, tshw_TBL22_lamp),
    icon(12340, {133, 466}, 12, lshw_lmp22_lamp),
    icon(12360, {10, 636}, 1, hover_p0_1_img),
    icon(12370, {10, 10}, 1, hover_p0_5_img));

// Insert N in a group below is entry N, so reordering this list changes which text every group
// shows: the lamps take 12 to 21, the two dials 22 and 23, and the lamp-test button 24.
constexpr auto p0_2_tip = tooltip_table(
    hover_p0_1_tip, hover_p0_5_tip, sw_P0_008A_tip, sw_P0_009A_tip, sw_P0_001A_tip,
    sw_P0_002A_tip, sw_P0_003A_tip, sw_P0_005A_tip, annunciator_dimmer_tip, sw_P0_007A_tip,
    sw_P0_004A_tip, lsig_lmp22_tip, tsig_TBL22_tip, tsig_TBL23_tip, tsig_TBL24_tip,
    tsig_TBL42_tip, tsig_TBL43_tip, tsig_TBL44_tip, tsig_TBL46_tip, tsig_TBL45_tip,
    tsig_TBL47_tip, readings_45_tip, readings_66_tip, lamp_test_btn_3_tip);

// The hover box spans the full 488 x 730 panel, matching the width passed to the Gauge. Groups
// that carry only a tooltip, such as the two dials and the lamps, show text but bind no callback.
// The switches and the dimmer use kClick, while the lamp-test button uses kHeld.
constexpr auto p0_2_mouse = mouse_list(
    whole_gauge_hover({0, 0, 488, 730}, clear_view_highlights),
    group({10, 636, 81, 80}, p0_2_tip(1), area(kHotspot, kHand, hover_p0_1_click)),
    group({389, 304, 100, 100}, p0_2_tip(22)),
    group({387, 586, 100, 100}, p0_2_tip(23)),
    group({281, 596, 39, 133}, p0_2_tip(3), area(kClick, kHand, sw_P0_008A_click)),
    group({321, 596, 50, 133}, p0_2_tip(4), area(kClick, kHand, sw_P0_009A_click)),
    group({189, 463, 33, 96}, p0_2_tip(5), area(kClick, kHand, sw_P0_001A_click)),
    group({233, 462, 61, 96}, p0_2_tip(6), area(kClick, kHand, sw_P0_002A_click)),
    group({283, 462, 34, 96}, p0_2_tip(7), area(kClick, kHand, sw_P0_003A_click)),
    group({368, 461, 28, 96}, p0_2_tip(8), area(kClick, kHand, sw_P0_005A_click)),
    group({402, 463, 37, 77}, p0_2_tip(9), area(kClick, kHand, annunciator_dimmer_click)),
    group({442, 463, 40, 77}, p0_2_tip(10), area(kClick, kHand, sw_P0_007A_click)),
    group({317, 462, 56, 96}, p0_2_tip(11), area(kClick, kHand, sw_P0_004A_click)),
    group({389, 232, 32, 29}, p0_2_tip(24), area(kHeld, kHand, lamp_test_btn_3_click)),
    group({133, 466, 55, 56}, p0_2_tip(12)),
    group({425, 99, 63, 49}, p0_2_tip(13)),
    group({425, 148, 63, 33}, p0_2_tip(14)),
    group({425, 181, 63, 49}, p0_2_tip(15)),
    group({287, 275, 75, 57}, p0_2_tip(16)),
    group({321, 332, 55, 40}, p0_2_tip(17)),
    group({321, 372, 55, 45}, p0_2_tip(18)),
    group({269, 332, 52, 40}, p0_2_tip(19)),
    group({269, 372, 52, 45}, p0_2_tip(20)),
    group({210, 361, 59, 51}, p0_2_tip(21)));
// clang-format on

Gauge p0_2{p0_2_header, "p0_2", 488, p0_2_elements, p0_2_mouse};

}  // namespace
}  // namespace tarvik::main_view
