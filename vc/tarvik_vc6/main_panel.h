// tarvik_vc6: the main instrument panel's textures with a second, Russian-lettered
// texture, with tooltips and with controls. Their areas work the records of
// the captain's and the co-pilot's 2D views with those views' callbacks, so a
// click here shows in every view. Five textures draw pictures of their own and
// are gauges of main_panel.cpp: "Pri18", "Pri26", "Pri35", "Pri46", "Pri66";
// the others are rows of the tables below, which stand between them in the
// module's order.
#pragma once

#include "copilot_panel.h"
#include "engine_panel.h"
#include "flight_instruments.h"
#include "left_console.h"
#include "main_panel_callbacks.h"
#include "side_console.h"
#include "texture_gauges.h"

namespace tarvik::vc {

namespace main_panel {

namespace mv = main_view;
namespace cp = copilot_view;

// clang-format off

// ---- Mouse lists of the textures with several areas, in list order ---------------------------

inline constexpr auto Pri07_tip = tooltip_table(
    mv::sw_P0_007A_tip, mv::annunciator_dimmer_tip, mv::sw_P0_005A_tip, mv::sw_P0_004A_tip,
    mv::sw_P0_003A_tip, mv::sw_P0_002A_tip, mv::sw_P0_001A_tip);
// Seven full-width bands fill the 223-wide texture from top to bottom. Each band's tooltip index
// and callback follow the tip table's order, so entry 2, the annunciator dimmer, is the second
// band (y 93 to 157). A new switch has to go in at the same position in both lists.
inline constexpr auto Pri07_mouse = mouse_list(
    group({0, 0, 223, 92}, Pri07_tip(1), area(kClick, kHand, mv::sw_P0_007A_click)),
    group({0, 93, 223, 65}, Pri07_tip(2), area(kClick, kHand, mv::annunciator_dimmer_click)),
    group({0, 159, 223, 65}, Pri07_tip(3), area(kClick, kHand, mv::sw_P0_005A_click)),
    group({0, 225, 223, 65}, Pri07_tip(4), area(kClick, kHand, mv::sw_P0_004A_click)),
    group({0, 291, 223, 65}, Pri07_tip(5), area(kClick, kHand, mv::sw_P0_003A_click)),
    group({0, 357, 223, 105}, Pri07_tip(6), area(kClick, kHand, mv::sw_P0_002A_click)),
    group({0, 463, 223, 68}, Pri07_tip(7), area(kClick, kHand, mv::sw_P0_001A_click)));

// Indices count from 1: Pri16_tip(1) is rd_Pri16_1_tip for the upper area, and Pri16_tip(2) is the
// lower one's.
inline constexpr auto Pri16_tip = tooltip_table(mv::rd_Pri16_1_tip, mv::rd_Pri16_2_tip);
// The two 236-pixel squares sit at the same points, {21, 34} and {21, 313}, as the label overlays
// of the Pri16 row in from_Pri03, so each click area lies over its own overlay. The upper area
// toggles window 10110 and the lower one toggles 10010.
inline constexpr auto Pri16_mouse = mouse_list(
    group({21, 34, 236, 236}, Pri16_tip(1), area(kClick, kHand, mv::toggle_window_10110)),
    group({21, 313, 236, 236}, Pri16_tip(2), area(kClick, kHand, mv::toggle_window_10010)));

// By their names the entries run 2, 3, 1, and Pri24_mouse uses them in that order from left to
// right.
inline constexpr auto Pri24_tip = tooltip_table(mv::rd_Pri24_2_tip, rd_Pri24_3_tip, mv::rd_Pri24_1_tip);
// Three 201-wide columns cover 603 of the row's 605 pixels. These groups carry no area, so they
// give a tooltip but no click callback.
inline constexpr auto Pri24_mouse = mouse_list(
    group({0, 0, 201, 199}, Pri24_tip(1)),
    group({201, 0, 201, 199}, Pri24_tip(2)),
    group({402, 0, 201, 199}, Pri24_tip(3)));

// Entry 4 serves both halves of the Pri28 switch.
inline constexpr auto Pri28_tip = tooltip_table(
    mv::rd_Pri28_tip, mv::btn_Pri28_1_tip, mv::btn_Pri28_2_tip, mv::sw_Pri28_tip);
// The first group shows only a tooltip. The others are kHeld areas, unlike the kClick switches of
// the other lists. The switch is split at x 140 into two 95-wide halves, with the callbacks
// sw_Pri28_click_1 and sw_Pri28_click_2.
inline constexpr auto Pri28_mouse = mouse_list(
    group({10, 20, 240, 210}, Pri28_tip(1)),
    group({60, 245, 40, 40}, Pri28_tip(2), area(kHeld, kHand, mv::btn_Pri28_1_click)),
    group({165, 245, 40, 40}, Pri28_tip(3), area(kHeld, kHand, mv::btn_Pri28_2_click)),
    group({45, 290, 95, 80}, Pri28_tip(4), area(kHeld, kHand, mv::sw_Pri28_click_1)),
    group({140, 290, 95, 80}, Pri28_tip(4), area(kHeld, kHand, mv::sw_Pri28_click_2)));

// The caution placard opens its window; it has no tooltip.
inline constexpr auto Pri31_mouse = mouse_list(
    group({0, 0, 288, 156}, area(kClick, kHand, mv::toggle_window_10023)));

// Tooltips of the three Pri41 columns, from left to right.
inline constexpr auto Pri41_tip = tooltip_table(mv::rd_Pri41_1_tip, mv::rd_Pri41_2_tip, mv::rd_Pri41_3_tip);
// Three 281-wide, tooltip-only columns span 843 of the texture's 844 pixels. Pri42_mouse repeats
// this geometry with its own tips.
inline constexpr auto Pri41_mouse = mouse_list(
    group({0, 0, 281, 278}, Pri41_tip(1)),
    group({281, 0, 281, 278}, Pri41_tip(2)),
    group({562, 0, 281, 278}, Pri41_tip(3)));

inline constexpr auto Pri42_tip = tooltip_table(mv::rd_Pri42_1_tip, mv::rd_Pri42_2_tip, mv::rd_Pri42_3_tip);
// These are the same three 281-wide columns as Pri41_mouse, each showing only its Pri42_tip entry.
inline constexpr auto Pri42_mouse = mouse_list(
    group({0, 0, 281, 278}, Pri42_tip(1)),
    group({281, 0, 281, 278}, Pri42_tip(2)),
    group({562, 0, 281, 278}, Pri42_tip(3)));

// Co-pilot tips, the upper band's first.
inline constexpr auto Pri44_tip = tooltip_table(cp::rd_Pri44_1_tip, cp::rd_Pri44_2_tip);
// Two 291-high tooltip bands stack to 582 pixels on the 261-wide texture. The Pri44 row adds no
// click callback to this list.
inline constexpr auto Pri44_mouse = mouse_list(
    group({0, 0, 261, 291}, Pri44_tip(1)),
    group({0, 291, 261, 291}, Pri44_tip(2)));

// The entries run 024A, 023A, 022A, which is the order of the bands from the top.
inline constexpr auto Pri49_tip = tooltip_table(cp::sw_P1_024A_tip, cp::sw_P1_023A_tip, cp::sw_P1_022A_tip);
// Bands start every 73 pixels (0, 73, 146) and are 72 high. Each band clicks the switch whose
// tooltip it shows.
inline constexpr auto Pri49_mouse = mouse_list(
    group({0, 0, 173, 72}, Pri49_tip(1), area(kClick, kHand, cp::sw_P1_024A_click)),
    group({0, 73, 173, 72}, Pri49_tip(2), area(kClick, kHand, cp::sw_P1_023A_click)),
    group({0, 146, 173, 72}, Pri49_tip(3), area(kClick, kHand, cp::sw_P1_022A_click)));

// Five entries for five columns. Two readings records sit between rd_Pri50_3 and rd_Pri50_2.
inline constexpr auto Pri50_tip = tooltip_table(
    cp::rd_Pri50_3_tip, cp::readings_91_tip, cp::readings_92_tip, cp::rd_Pri50_2_tip, cp::rd_Pri50_1_tip);
// Five 150-wide, tooltip-only columns cover x 0 to 749 of the 752-wide texture. The row's label
// overlay at {8, 149} lies under the first column.
inline constexpr auto Pri50_mouse = mouse_list(
    group({0, 0, 150, 220}, Pri50_tip(1)),
    group({150, 0, 150, 220}, Pri50_tip(2)),
    group({300, 0, 150, 220}, Pri50_tip(3)),
    group({450, 0, 150, 220}, Pri50_tip(4)),
    group({600, 0, 150, 220}, Pri50_tip(5)));

// By name the entries run 2 then 1, with the left column's entry first.
inline constexpr auto Pri53_tip = tooltip_table(cp::rd_Pri53_2_tip, cp::rd_Pri53_1_tip);
// Two 142-wide columns exactly fill the 284-wide Pri53 texture.
inline constexpr auto Pri53_mouse = mouse_list(
    group({0, 0, 142, 167}, Pri53_tip(1)),
    group({142, 0, 142, 167}, Pri53_tip(2)));

// Six tips, one per switch. The first switch has three areas under the same tip.
inline constexpr auto Pri57_tip = tooltip_table(
    cp::sw_P1_001A_tip, cp::sw_P1_002A_tip, cp::sw_P1_003A_tip, cp::sw_P1_004A_tip,
    cp::sw_P1_005A_tip, cp::sw_P1_006A_tip);
// sw_P1_001A is split vertically: set_1 covers y 0 to 74, set_0 covers 75 to 159, and set_2 is a
// 17-high strip from y 160. The Pri58 row in from_Pri49 also calls sw_P1_001A_set_2 with the same
// tip, so that position can be chosen from either texture. The other five switches click their
// whole 178-high column.
inline constexpr auto Pri57_mouse = mouse_list(
    group({0, 0, 84, 75}, Pri57_tip(1), area(kClick, kHand, cp::sw_P1_001A_set_1)),
    group({0, 75, 84, 85}, Pri57_tip(1), area(kClick, kHand, cp::sw_P1_001A_set_0)),
    group({0, 160, 84, 17}, Pri57_tip(1), area(kClick, kHand, cp::sw_P1_001A_set_2)),
    group({85, 0, 70, 178}, Pri57_tip(2), area(kClick, kHand, cp::sw_P1_002A_click)),
    group({156, 0, 64, 178}, Pri57_tip(3), area(kClick, kHand, cp::sw_P1_003A_click)),
    group({221, 0, 69, 178}, Pri57_tip(4), area(kClick, kHand, cp::sw_P1_004A_click)),
    group({291, 0, 74, 178}, Pri57_tip(5), area(kClick, kHand, cp::sw_P1_005A_click)),
    group({366, 0, 70, 178}, Pri57_tip(6), area(kClick, kHand, cp::sw_P1_006A_click)));

// Seven tips for seven switch columns. Several columns use more than one group under one tip.
inline constexpr auto Pri62_tip = tooltip_table(
    cp::sw_P1_007A_tip, cp::sw_P1_008A_tip, cp::sw_P1_009A_tip, cp::sw_P1_010A_tip,
    cp::sw_P1_011A_tip, cp::sw_P1_012A_tip, cp::sw_P1_013A_tip);
// The list uses three layouts. 007A, 008A and 010A click their whole column. The third column and
// 011A have three stacked position areas, 1 over 0 over 2. 012A and 013A have four areas: 3 on
// top, 0 below it, then 1 and 2 side by side at the bottom. The third column writes
// rec::switches(24) through set_area instead of a cp:: callback.
inline constexpr auto Pri62_mouse = mouse_list(
    group({0, 0, 79, 186}, Pri62_tip(1), area(kClick, kHand, cp::sw_P1_007A_click)),
    group({80, 0, 79, 186}, Pri62_tip(2), area(kClick, kHand, cp::sw_P1_008A_click)),
    group({160, 0, 74, 70}, Pri62_tip(3), area(kClick, kHand, set_area<rec::switches(24), 1>)),
    group({160, 70, 74, 70}, Pri62_tip(3), area(kClick, kHand, set_area<rec::switches(24), 0>)),
    group({160, 140, 74, 46}, Pri62_tip(3), area(kClick, kHand, set_area<rec::switches(24), 2>)),
    group({235, 0, 74, 186}, Pri62_tip(4), area(kClick, kHand, cp::sw_P1_010A_click)),
    group({310, 0, 79, 70}, Pri62_tip(5), area(kClick, kHand, cp::sw_P1_011A_set_1)),
    group({310, 70, 79, 70}, Pri62_tip(5), area(kClick, kHand, cp::sw_P1_011A_set_0)),
    group({310, 140, 79, 46}, Pri62_tip(5), area(kClick, kHand, cp::sw_P1_011A_set_2)),
    group({390, 0, 135, 70}, Pri62_tip(6), area(kClick, kHand, cp::sw_P1_012A_set_3)),
    group({390, 70, 135, 90}, Pri62_tip(6), area(kClick, kHand, cp::sw_P1_012A_set_0)),
    group({390, 160, 66, 26}, Pri62_tip(6), area(kClick, kHand, cp::sw_P1_012A_set_1)),
    group({456, 160, 66, 26}, Pri62_tip(6), area(kClick, kHand, cp::sw_P1_012A_set_2)),
    group({525, 0, 155, 70}, Pri62_tip(7), area(kClick, kHand, cp::sw_P1_013A_set_3)),
    group({525, 70, 155, 90}, Pri62_tip(7), area(kClick, kHand, cp::sw_P1_013A_set_0)),
    group({525, 160, 76, 26}, Pri62_tip(7), area(kClick, kHand, cp::sw_P1_013A_set_1)),
    group({600, 160, 76, 26}, Pri62_tip(7), area(kClick, kHand, cp::sw_P1_013A_set_2)));

// Three tips. The first switch has four areas.
inline constexpr auto Pri63_tip = tooltip_table(cp::sw_P1_014A_tip, cp::sw_P1_015A_tip, cp::sw_P1_016A_tip);
// sw_P1_014A uses the four-area layout of Pri62's 012A and 013A on a narrower column. set_3 and
// set_0 span the full width, and set_1 and set_2 are 70-wide halves from y 115.
inline constexpr auto Pri63_mouse = mouse_list(
    group({0, 0, 142, 65}, Pri63_tip(1), area(kClick, kHand, cp::sw_P1_014A_set_3)),
    group({0, 65, 142, 49}, Pri63_tip(1), area(kClick, kHand, cp::sw_P1_014A_set_0)),
    group({0, 115, 70, 35}, Pri63_tip(1), area(kClick, kHand, cp::sw_P1_014A_set_1)),
    group({70, 115, 70, 35}, Pri63_tip(1), area(kClick, kHand, cp::sw_P1_014A_set_2)),
    group({142, 0, 70, 160}, Pri63_tip(2), area(kClick, kHand, cp::sw_P1_015A_click)),
    group({214, 0, 87, 186}, Pri63_tip(3), area(kClick, kHand, cp::sw_P1_016A_click)));

// Tips of sw_P1_012A and sw_P1_013A, whose bottom cells also appear on Pri62.
inline constexpr auto Pri64_tip = tooltip_table(cp::sw_P1_012A_tip, cp::sw_P1_013A_tip);
// Four 70-wide cells in a 30-high strip call the same set_1 and set_2 callbacks as those switches'
// bottom cells on Pri62. A click on either texture therefore has the same effect.
inline constexpr auto Pri64_mouse = mouse_list(
    group({0, 0, 70, 30}, Pri64_tip(1), area(kClick, kHand, cp::sw_P1_012A_set_1)),
    group({70, 0, 70, 30}, Pri64_tip(1), area(kClick, kHand, cp::sw_P1_012A_set_2)),
    group({140, 0, 70, 30}, Pri64_tip(2), area(kClick, kHand, cp::sw_P1_013A_set_1)),
    group({210, 0, 70, 30}, Pri64_tip(2), area(kClick, kHand, cp::sw_P1_013A_set_2)));

// The lighting switch here is a plain toggle of switches[36], as are both of its click spots.
inline constexpr auto Pri67_tip = tooltip_table(
    cp::sw_P1_020A_tip, cp::sw_P1_019A_tip, cp::sw_P1_018A_tip, cp::sw_P1_017A_tip);
// Four bands run down the 192-wide texture, with heights 140, 105, 100 and 95 adding up to 440.
// Only the first band uses a callback from outside cp::.
inline constexpr auto Pri67_mouse = mouse_list(
    group({0, 0, 192, 140}, Pri67_tip(1), area(kClick, kHand, toggle<rec::switches(36)>)),
    group({0, 140, 192, 105}, Pri67_tip(2), area(kClick, kHand, cp::sw_P1_019A_click)),
    group({0, 245, 192, 100}, Pri67_tip(3), area(kClick, kHand, cp::sw_P1_018A_click)),
    group({0, 345, 192, 95}, Pri67_tip(4), area(kClick, kHand, cp::sw_P1_017A_click)));

// ---- Textures, in the module's order between the gauges of main_panel.cpp -------------------

// The language pairs without areas, then "Pri04" to "Pri17".
inline constexpr TextureRow from_Pri03[] = {
    language_pair("Pri03", 60093, 66, 60097),
    language_pair("Pri09", 60101, 36, 60105),
    language_pair("Pri21", 60109, 61, 60113),
    language_pair("Pri56", 60117, 54, 60121),
    language_pair("Pri59", 60125, 163, 60129),
    language_pair("Pri60", 60133, 90, 60137),
    lit_texture("Pri04", 60141, 117).with(click_area(43, kClick, mv::sw_P0_008A_click, mv::sw_P0_008A_tip)),
    lit_texture("Pri05", 60145, 117).with(click_area(43, kClick, mv::sw_P0_009A_click, mv::sw_P0_009A_tip)),
    lit_texture("Pri07", 60149, 223, {label(60153), label(60157, {197, 210}), label(60161, {192, 82})}).with(Pri07_mouse.data()),
    language_pair("Pri11", 60165, 114, 60169).with(click_area(88, kHeld, mv::lamp_test_btn_3_click, mv::lamp_test_btn_3_tip)),
    language_pair("Pri14", 60173, 276, 60177).with(click_area(126, kClick, mv::indication_option_toggle, mv::indication_option_tip)),
    lit_texture("Pri16", 60181, 276, {label(60185, {21, 34}), label(60189, {21, 313})}).with(Pri16_mouse.data()),
    lit_texture("Pri17", 60193, 408).with(tooltip_area(425, mv::rd_Pri17_tip)),
};
// "Pri18": main_panel.cpp.
inline constexpr TextureRow from_Pri19[] = {
    lit_texture("Pri19", 60213, 205).with(click_area(204, kHeld, mv::btn_Pri19_click, mv::rd_Pri19_tip)),
    language_pair("Pri20", 60217, 106, 60221).with(click_area(107, kHeld, mv::btn_Pri20_click, mv::btn_Pri20_tip)),
    language_pair("Pri22", 60225, 106, 60229).with(click_area(107, kHeld, mv::btn_Pri22_click, mv::btn_Pri22_tip)),
    lit_texture("Pri23", 60233, 200).with(tooltip_area(199, mv::rd_Pri23_tip)),
    lit_texture("Pri24", 60237, 605).with(Pri24_mouse.data()),
    lit_texture("Pri25", 60241, 262).with(click_area(307, kClick, mv::toggle_window_10018, mv::rd_Pri25_tip)),
};
// "Pri26": main_panel.cpp.
inline constexpr TextureRow from_Pri27[] = {
    lit_texture("Pri27", 60273, 272, {label(60277)}).with(tooltip_area(299, mv::rd_Pri27_tip)),
    lit_texture("Pri28", 60281, 263, {label(60285)}).with(Pri28_mouse.data()),
    lit_texture("Pri29", 60289, 408).with(tooltip_area(424, mv::rd_Pri29_tip)),
    lit_texture("Pri31", 60293, 288).with(Pri31_mouse.data()),
    lit_texture("Pri33", 60297, 129).with(tooltip_area(129, mv::rd_PRI_COV_STAB_tip)),
    lit_texture("Pri34", 60301, 129).with(tooltip_area(129, mv::rd_PRI_COV_FLAPS_tip)),
};
// "Pri35": main_panel.cpp.
inline constexpr TextureRow from_Pri40[] = {
    lit_texture("Pri40", 60429, 52).with(click_area(52, kHeld, mv::btn_Pri40_click, mv::btn_Pri40_tip)),
    lit_texture("Pri41", 60433, 844).with(Pri41_mouse.data()),
    lit_texture("Pri42", 60437, 844).with(Pri42_mouse.data()),
    lit_texture("Pri44", 60441, 261).with(Pri44_mouse.data()),
    lit_texture("Pri45", 60445, 261, {label(60449)}).with(tooltip_area(315, cp::rd_Pri45_tip)),
};
// "Pri46": main_panel.cpp.
inline constexpr TextureRow from_Pri49[] = {
    lit_texture("Pri49", 60477, 173, {label(60481)}).with(Pri49_mouse.data()),
    lit_texture("Pri50", 60485, 752, {label(60489, {8, 149})}).with(Pri50_mouse.data()),
    lit_texture("Pri51", 60493, 260, {label(60497)}).with(tooltip_area(282, cp::rd_Pri45_tip)),
    lit_texture("Pri52", 60501, 268, {label(60505)}).with(tooltip_area(289, cp::rd_Pri52_tip)),
    lit_texture("Pri53", 60509, 284, {label(60513, {35, 2})}).with(Pri53_mouse.data()),
    lit_texture("Pri54", 60517, 176, {label(60521, {6, 0})}).with(tooltip_area(230, cp::rd_Pri54_tip)),
    lit_texture("Pri57", 60525, 436, {label(60529, {6, 0}), label(60533, {0, 85})}).with(Pri57_mouse.data()),
    language_pair("Pri58", 60537, 85, 60541).with(click_area(26, kClick, cp::sw_P1_001A_set_2, cp::sw_P1_001A_tip)),
    language_pair("Pri61", 60545, 81, 60549).with(click_area(104, kHeld, cp::lamp_test_btn_4_click, cp::lamp_test_btn_4_tip)),
    lit_texture("Pri62", 60553, 684, {label(60557)}).with(Pri62_mouse.data()),
    lit_texture("Pri63", 60561, 301, {label(60565, {49, 0}), label(60569, {10, 118})}).with(Pri63_mouse.data()),
    language_pair("Pri64", 60573, 279, 60577).with(Pri64_mouse.data()),
};
// "Pri66": main_panel.cpp.
inline constexpr TextureRow from_Pri67[] = {
    lit_texture("Pri67", 60673, 192, {label(60677)}).with(Pri67_mouse.data()),
};

// clang-format on

extern TextureGauges<from_Pri03> from_Pri03_gauges;
// The extern declarations follow the module's order, alternating a table's gauges with the next
// hand-built gauge. Each TextureGauges specialisation takes its table as the template argument, so
// every table has a type of its own.
extern GAUGEHDR Pri18_header;
extern TextureGauges<from_Pri19> from_Pri19_gauges;
extern GAUGEHDR Pri26_header;
extern TextureGauges<from_Pri27> from_Pri27_gauges;
extern GAUGEHDR Pri35_header;
extern TextureGauges<from_Pri40> from_Pri40_gauges;
extern GAUGEHDR Pri46_header;
extern TextureGauges<from_Pri49> from_Pri49_gauges;
extern GAUGEHDR Pri66_header;
extern TextureGauges<from_Pri67> from_Pri67_gauges;

}  // namespace main_panel
}  // namespace tarvik::vc
