// p1_5: the co-pilot's right side console (490 x 732): twenty electrical and
// air-conditioning switches, seven warning lamps, the lamp-test button, the
// small course-system box at the lower left, whose free area opens its pop-up,
// and the hotspot to the right side wall.
#include "copilot_highlights.h"
#include "course_system.h"
#include "gauge_table.h"
#include "left_console.h"
#include "side_console.h"

// The Gauge p1_5 at the end of this file is built from this header, together with the name "p1_5",
// the width 490, p1_5_elements and p1_5_mouse; nothing else in this file refers to it.
GAUGEHDR p1_5_header;

namespace tarvik::copilot_view {
namespace {

// The latitude scale turns about the middle of the course-system box.
constexpr auto latitude_dial = needle_geometry({115, 687}, {32, 32}, 18);

// clang-format off
constexpr auto p1_5_elements = elements(
    background(35000),
    lit_picture(35001),
    needle_variants(35010, latitude_dial, rd_Pri66_dial_unlit),
    needle_variants(35014, latitude_dial, rd_Pri66_dial_lit),
    lit_picture(35020, {18, 610}),
    icon(35030, {35, 617}, 8, sw_Pri66_1_img),
    icon(35040, {165, 617}, 8, sw_Pri66_2_img),
    icon(35050, {15, 699}, 12, sw_Pri66_3_img),
    icon(35070, {155, 699}, 12, sw_Pri66_4_img),
    icon(35090, {100, 617}, 8, sw_Pri66_5_img),
    icon(35100, {85, 667}, 360, stp_Pri66_img),
    icon(35500, {68, 612}, 8, lshw_Pri66_1_lamp),
    icon(35510, {134, 612}, 8, lshw_Pri66_2_lamp),
    icon(35520, {18, 650}, 8, cond_Pri66_label_img),
    icon(35530, {68, 652}, 8, cond_Pri66_label_img),
    icon(35540, {134, 652}, 8, cond_Pri66_label_img),
    icon(35550, {170, 650}, 8, cond_Pri66_label_img),
    icon(35560, {20, 684}, 8, cond_Pri66_label_img),
    icon(35570, {158, 684}, 8, cond_Pri66_label_img),
    icon(35580, {18, 303}, 12, sw_P1_001A_img),
    icon(35600, {67, 303}, 8, sw_P1_002A_img),
    icon(35610, {97, 303}, 8, sw_P1_003A_img),
    icon(35620, {126, 303}, 8, sw_P1_004A_img),
    icon(35630, {164, 303}, 8, sw_P1_005A_img),
    icon(35640, {194, 303}, 8, sw_P1_006A_img),
    icon(35650, {5, 432}, 8, sw_P1_007A_img),
    icon(35660, {45, 432}, 8, sw_P1_008A_img),
    icon(35670, {85, 432}, 12, sw_P1_009A_img),
    icon(35690, {125, 432}, 8, sw_P1_010A_img),
    icon(35700, {165, 432}, 12, sw_P1_011A_img),
    icon(35720, {205, 432}, 16, sw_P1_012A_img),
    icon(35740, {275, 432}, 16, sw_P1_013A_img),
    icon(35760, {10, 532}, 16, sw_P1_014A_img),
    icon(35780, {79, 532}, 8, sw_P1_015A_img),
    icon(35790, {113, 532}, 8, sw_P1_016A_img),
    icon(35800, {225, 632}, 8, sw_P1_017A_img),
    icon(35810, {265, 632}, 8, sw_P1_018A_img),
    icon(35820, {320, 622}, 8, sw_P1_019A_img),
    icon(35830, {375, 632}, 8, sw_P1_020A_img),
    icon(35840, {180, 393}, 12, lshw_lmp10_lamp),
    icon(35860, {89, 393}, 12, lshw_lmp09_lamp),
    icon(35880, {50, 393}, 12, lshw_lmp08_lamp),
    icon(35900, {0, 393}, 12, lshw_lmp07_lamp),
    icon(35920, {106, 253}, 12, lshw_lmp06_lamp),
    icon(35940, {58, 253}, 12, lshw_lmp05_lamp),
    icon(35960, {0, 253}, 12, lshw_lmp04_lamp),
    icon(35980, {369, 544}, 1, hover_p1_1_img),
    icon(35990, {330, 20}, 1, hover_p1_5_img));

// p1_5_tip(n) picks the n-th entry, counting from 1 in the order written here, so inserting or
// moving an entry shifts every later index used in p1_5_mouse. For example, entries 3 to 22 are
// sw_P1_001A to sw_P1_020A, so the switch group at {18, 303} uses p1_5_tip(3). Entry 29,
// lsig_lmp04_tip, labels the lamp drawn at {0, 253}, and entry 41, stp_Pri66_tip, labels the
// latitude knob. Entries 38 to 40 are the main view's table-signal tips, hung on plain rectangles
// at the left edge where no element of p1_5_elements is placed.
constexpr auto p1_5_tip = tooltip_table(
    hover_p1_1_tip, hover_p1_5_tip,
    sw_P1_001A_tip, sw_P1_002A_tip, sw_P1_003A_tip, sw_P1_004A_tip, sw_P1_005A_tip,
    sw_P1_006A_tip, sw_P1_007A_tip, sw_P1_008A_tip, sw_P1_009A_tip, sw_P1_010A_tip,
    sw_P1_011A_tip, sw_P1_012A_tip, sw_P1_013A_tip, sw_P1_014A_tip, sw_P1_015A_tip,
    sw_P1_016A_tip, sw_P1_017A_tip, sw_P1_018A_tip, sw_P1_019A_tip, sw_P1_020A_tip,
    sw_Pri66_1_tip, sw_Pri66_2_tip, sw_Pri66_3_tip, sw_Pri66_4_tip, sw_Pri66_5_tip,
    lamp_test_btn_4_tip,
    lsig_lmp04_tip, lsig_lmp05_tip, lsig_lmp06_tip, lsig_lmp07_tip, lsig_lmp08_tip,
    lsig_lmp09_tip, lsig_lmp10_tip,
    lsig_Pri66_1_tip, lsig_Pri66_2_tip,
    main_view::tsig_TBL22_tip, main_view::tsig_TBL23_tip, main_view::tsig_TBL24_tip,
    stp_Pri66_tip);

// Rectangles are {x, y, width, height} in the 490 x 732 gauge, and area_at rectangles are offsets
// inside their group. For example, sw_P1_001A's group {18, 303, 47, 99} is cut into three 33-pixel
// bands that set positions 1, 0 and 2 from top to bottom. The four-way switches 012A, 013A and
// 014A each have a top band for position 3, a middle band for 0, and a bottom row split into left
// for 1 and right for 2. The spring switches, the lamp-test button and the latitude knob use
// kHeld; the knob's left half lowers the latitude and its right half raises it.
constexpr auto p1_5_mouse = mouse_list(
    whole_gauge_hover({0, 0, 490, 732}, clear_copilot_highlights),
    group({18, 610, 190, 120}, area(kClick, CURSOR_NONE, toggle_window_10015)),
    group({369, 544, 81, 80}, p1_5_tip(1), area(kHotspot, kHand, copilot_hotspot_10007)),
    group({18, 303, 47, 99}, p1_5_tip(3),
          area_at({0, 0, 47, 33}, kClick, kHand, sw_P1_001A_set_1),
          area_at({0, 33, 47, 33}, kClick, kHand, sw_P1_001A_set_0),
          area_at({0, 66, 47, 33}, kClick, kHand, sw_P1_001A_set_2)),
    group({67, 303, 30, 99}, p1_5_tip(4), area(kClick, kHand, sw_P1_002A_click)),
    group({97, 303, 30, 99}, p1_5_tip(5), area(kClick, kHand, sw_P1_003A_click)),
    group({126, 303, 37, 99}, p1_5_tip(6), area(kClick, kHand, sw_P1_004A_click)),
    group({164, 303, 40, 99}, p1_5_tip(7), area(kClick, kHand, sw_P1_005A_click)),
    group({194, 303, 40, 99}, p1_5_tip(8), area(kClick, kHand, sw_P1_006A_click)),
    group({5, 432, 40, 99}, p1_5_tip(9), area(kClick, kHand, sw_P1_007A_click)),
    group({45, 432, 40, 99}, p1_5_tip(10), area(kClick, kHand, sw_P1_008A_click)),
    group({85, 432, 40, 100}, p1_5_tip(11),
          area_at({0, 0, 40, 50}, kClick, kHand, sw_P1_009A_up),
          area_at({0, 50, 40, 50}, kClick, kHand, sw_P1_009A_down)),
    group({125, 432, 40, 99}, p1_5_tip(12), area(kClick, kHand, sw_P1_010A_click)),
    group({165, 432, 40, 133}, p1_5_tip(13),
          area_at({0, 0, 40, 44}, kClick, kHand, sw_P1_011A_set_1),
          area_at({0, 44, 40, 44}, kClick, kHand, sw_P1_011A_set_0),
          area_at({0, 89, 40, 44}, kClick, kHand, sw_P1_011A_set_2)),
    group({205, 432, 75, 110}, p1_5_tip(14),
          area_at({0, 0, 75, 36}, kClick, kHand, sw_P1_012A_set_3),
          area_at({0, 80, 35, 36}, kClick, kHand, sw_P1_012A_set_1),
          area_at({37, 80, 35, 36}, kClick, kHand, sw_P1_012A_set_2),
          area_at({0, 36, 75, 55}, kClick, kHand, sw_P1_012A_set_0)),
    group({275, 432, 75, 110}, p1_5_tip(15),
          area_at({0, 0, 75, 36}, kClick, kHand, sw_P1_013A_set_3),
          area_at({0, 80, 35, 36}, kClick, kHand, sw_P1_013A_set_1),
          area_at({37, 80, 35, 36}, kClick, kHand, sw_P1_013A_set_2),
          area_at({0, 36, 75, 55}, kClick, kHand, sw_P1_013A_set_0)),
    group({10, 532, 68, 70}, p1_5_tip(16),
          area_at({0, 0, 68, 23}, kClick, kHand, sw_P1_014A_set_3),
          area_at({0, 40, 28, 23}, kClick, kHand, sw_P1_014A_set_1),
          area_at({34, 40, 28, 23}, kClick, kHand, sw_P1_014A_set_2),
          area_at({0, 23, 68, 35}, kClick, kHand, sw_P1_014A_set_0)),
    group({79, 532, 33, 70}, p1_5_tip(17), area(kClick, kHand, sw_P1_015A_click)),
    group({113, 532, 46, 70}, p1_5_tip(18), area(kClick, kHand, sw_P1_016A_click)),
    group({225, 632, 40, 100}, p1_5_tip(19), area(kClick, kHand, sw_P1_017A_click)),
    group({265, 632, 48, 100}, p1_5_tip(20), area(kClick, kHand, sw_P1_018A_click)),
    group({320, 622, 50, 110}, p1_5_tip(21), area(kClick, kHand, sw_P1_019A_click)),
    group({375, 632, 70, 100}, p1_5_tip(22), area(kClick, kHand, sw_P1_020A_click)),
    group({35, 617, 33, 31}, p1_5_tip(23), area(kClick, kHand, sw_Pri66_1_click)),
    group({165, 617, 34, 31}, p1_5_tip(24), area(kClick, kHand, sw_Pri66_2_click)),
    group({15, 699, 60, 33}, p1_5_tip(25),
          area_at({0, 0, 30, 33}, kHeld, CURSOR_LEFTARROW, sw_Pri66_3_left),
          area_at({30, 0, 30, 33}, kHeld, CURSOR_RIGHTARROW, sw_Pri66_3_right)),
    group({155, 699, 60, 33}, p1_5_tip(26),
          area_at({0, 0, 30, 33}, kHeld, CURSOR_LEFTARROW, sw_Pri66_4_left),
          area_at({30, 0, 30, 33}, kHeld, CURSOR_RIGHTARROW, sw_Pri66_4_right)),
    group({100, 617, 34, 31}, p1_5_tip(27), area(kClick, kHand, sw_Pri66_5_click)),
    group({275, 406, 32, 29}, p1_5_tip(28), area(kHeld, kHand, lamp_test_btn_4_click)),
    group({0, 253, 50, 37}, p1_5_tip(29)),
    group({58, 253, 50, 37}, p1_5_tip(30)),
    group({106, 253, 50, 37}, p1_5_tip(31)),
    group({0, 393, 50, 37}, p1_5_tip(32)),
    group({50, 393, 50, 37}, p1_5_tip(33)),
    group({89, 393, 50, 37}, p1_5_tip(34)),
    group({180, 393, 50, 37}, p1_5_tip(35)),
    group({68, 612, 32, 39}, p1_5_tip(36)),
    group({134, 612, 32, 39}, p1_5_tip(37)),
    group({0, 94, 57, 51}, p1_5_tip(38)),
    group({0, 153, 57, 51}, p1_5_tip(39)),
    group({0, 184, 57, 51}, p1_5_tip(40)),
    group({85, 667, 60, 65}, p1_5_tip(41),
          area_at({0, 0, 30, 65}, kHeld, CURSOR_DOWNARROW, latitude_knob_dec),
          area_at({30, 0, 30, 65}, kHeld, CURSOR_UPARROW, latitude_knob_inc)));
// clang-format on

Gauge p1_5{p1_5_header, "p1_5", 490, p1_5_elements, p1_5_mouse};

}  // namespace
}  // namespace tarvik::copilot_view
