// p6_2: the upper middle tile of the captain's side wall (1075 x 521): the
// transponder control panel, the engine start panel and the left audio
// selector. Most transponder pictures exist in two artwork sets, of which
// conditions[10] picks one; the areas are the same for both.
#include "audio_selectors.h"
#include "gauge_table.h"
#include "side_wall_highlights.h"
#include "start_panel.h"
#include "transponder.h"

// Builds three constant tables and hands them, with the header and the tile width 1075, to the
// Gauge object at the end: the pictures drawn over the background, the tooltips, and the mouse
// areas. Each icon_pair names two picture IDs for one state function, so the transponder digits,
// levers, switches, buttons and selector can be drawn from either artwork set while sharing one
// mouse area. Mouse groups pick their tooltip by position in p6_2_tip, counted from 1. The first
// mouse entry spans the whole tile and calls clear_left_wall_highlights on hover.
GAUGEHDR p6_2_header;

namespace tarvik::side_walls {
namespace {

// Artwork-set pairs: set A, then set B.
// clang-format off
constexpr auto p6_2_elements = elements(
    background(17005),
    lit_picture(95000),
    icon_pair(73041, 73001, {636, 356}, 40, xpdr_digit_1000_img),
    icon_pair(77041, 77001, {657, 356}, 40, xpdr_digit_100_img),
    icon_pair(81041, 81001, {674, 356}, 40, xpdr_digit_10_img),
    icon_pair(85041, 85001, {691, 356}, 40, xpdr_digit_1_img),
    icon_pair(37041, 37001, {591, 388}, 40, stp_So72_1_img),
    icon_pair(41041, 41001, {610, 388}, 40, stp_So72_2_img),
    icon_pair(45041, 45001, {733, 380}, 40, stp_So72_3_img),
    icon_pair(65041, 65001, {752, 380}, 40, stp_So72_4_img),
    icon_pair(1057, 1049, {755, 294}, 8, sw_So72_1_img),
    icon_pair(5065, 5057, {546, 319}, 8, btn_So72_1_img),
    icon_pair(5081, 5073, {781, 382}, 8, btn_So72_2_img),
    icon_pair(69017, 69001, {631, 277}, 16, sel_So72_img),
    icon(95010, {536, 334}, 12, sw_So72_2_img),
    icon(95030, {944, 340}, 20, sel_glt1_img),
    icon(95050, {213, 282}, 8, sw_P6_006A_img),
    icon(95060, {0, 282}, 8, sw_P6_008A_img),
    icon(95070, {266, 352}, 16, sw_Startup_2_img),
    icon(95090, {0, 365}, 16, sw_Startup_4_img),
    icon(95110, {94, 365}, 16, sw_Startup_5_img),
    icon(95130, {299, 460}, 8, btn_Startup_1_img),
    icon(95140, {213, 460}, 8, btn_Startup_2_img),
    icon(95150, {103, 472}, 8, btn_Startup_3_img),
    icon(95160, {0, 472}, 8, btn_Startup_4_img));

// Order is part of the contract: groups refer to entries as p6_2_tip(n) with n counted from 1, so
// inserting or removing an entry shifts every later number. For example sel_So72_tip is the
// nineteenth entry and is reached by p6_2_tip(19) on the last group, and sw_Startup_2_tip is the
// fourth, shared by all four of that switch's areas.
constexpr auto p6_2_tip = tooltip_table(
    sw_So72_1_tip, sw_So72_2_tip, sw_P6_006A_tip, sw_Startup_2_tip, sw_P6_008A_tip,
    sw_Startup_4_tip, sw_Startup_5_tip, btn_So72_1_tip, btn_So72_2_tip, btn_Startup_1_tip,
    btn_Startup_2_tip, btn_Startup_3_tip, btn_Startup_4_tip, stp_So72_1_tip, stp_So72_2_tip,
    stp_So72_3_tip, stp_So72_4_tip, sel_glt1_tip, sel_So72_tip);

// The multi-position switches get one area per position rather than one toggling area:
// sw_Startup_2, sw_Startup_4 and sw_Startup_5 each have four groups, each calling a different one
// of set_0 to set_3, all with the same tooltip. Push buttons use kHeld; toggles, levers and
// selectors use kClick. Each area_at rectangle lies inside its group's box and splits it: a
// transponder lever's 20 x 60 box steps down in its upper 30 rows and up in its lower 30, sel_glt1
// splits at y = 40, and sel_So72 splits at x = 37 into down on the left and up on the right.
constexpr auto p6_2_mouse = mouse_list(
    whole_gauge_hover({0, 0, 1075, 521}, clear_left_wall_highlights),
    group({755, 294, 47, 71}, p6_2_tip(1), area(kClick, kHand, sw_So72_1_click)),
    group({536, 334, 53, 94}, p6_2_tip(2), area(kClick, kHand, sw_So72_2_click)),
    group({213, 282, 197, 70}, p6_2_tip(3), area(kClick, kHand, sw_P6_006A_click)),
    group({310, 395, 32, 49}, p6_2_tip(4), area(kClick, kHand, sw_Startup_2_set_3)),
    group({377, 366, 38, 46}, p6_2_tip(4), area(kClick, kHand, sw_Startup_2_set_1)),
    group({381, 418, 32, 49}, p6_2_tip(4), area(kClick, kHand, sw_Startup_2_set_2)),
    group({340, 370, 40, 76}, p6_2_tip(4), area(kClick, kHand, sw_Startup_2_set_0)),
    group({0, 282, 213, 83}, p6_2_tip(5), area(kClick, kHand, sw_P6_008A_click)),
    group({22, 409, 32, 50}, p6_2_tip(6), area(kClick, kHand, sw_Startup_4_set_1)),
    group({88, 377, 38, 46}, p6_2_tip(6), area(kClick, kHand, sw_Startup_4_set_2)),
    group({89, 430, 38, 46}, p6_2_tip(6), area(kClick, kHand, sw_Startup_4_set_3)),
    group({55, 390, 40, 76}, p6_2_tip(6), area(kClick, kHand, sw_Startup_4_set_0)),
    group({126, 373, 27, 37}, p6_2_tip(7), area(kClick, kHand, sw_Startup_5_set_2)),
    group({188, 380, 35, 95}, p6_2_tip(7), area(kClick, kHand, sw_Startup_5_set_1)),
    group({133, 440, 20, 40}, p6_2_tip(7), area(kClick, kHand, sw_Startup_5_set_3)),
    group({155, 370, 30, 107}, p6_2_tip(7), area(kClick, kHand, sw_Startup_5_set_0)),
    group({546, 319, 39, 39}, p6_2_tip(8), area(kHeld, kHand, btn_So72_1_click)),
    group({781, 382, 39, 39}, p6_2_tip(9), area(kHeld, kHand, btn_So72_2_click)),
    group({299, 460, 100, 47}, p6_2_tip(10), area(kHeld, kHand, btn_Startup_1_click)),
    group({213, 460, 53, 54}, p6_2_tip(11), area(kHeld, kHand, btn_Startup_2_click)),
    group({103, 472, 91, 49}, p6_2_tip(12), area(kHeld, kHand, btn_Startup_3_click)),
    group({0, 472, 103, 49}, p6_2_tip(13), area(kHeld, kHand, btn_Startup_4_click)),
    group({591, 388, 20, 60}, p6_2_tip(14),
          area_at({0, 0, 20, 30}, kClick, CURSOR_DOWNARROW, xpdr_lever_1_down),
          area_at({0, 30, 20, 30}, kClick, CURSOR_UPARROW, xpdr_lever_1_up)),
    group({610, 388, 20, 60}, p6_2_tip(15),
          area_at({0, 0, 20, 30}, kClick, CURSOR_DOWNARROW, xpdr_lever_2_down),
          area_at({0, 30, 20, 30}, kClick, CURSOR_UPARROW, xpdr_lever_2_up)),
    group({733, 380, 20, 60}, p6_2_tip(16),
          area_at({0, 0, 20, 30}, kClick, CURSOR_DOWNARROW, xpdr_lever_3_down),
          area_at({0, 30, 20, 30}, kClick, CURSOR_UPARROW, xpdr_lever_3_up)),
    group({752, 380, 20, 60}, p6_2_tip(17),
          area_at({0, 0, 20, 30}, kClick, CURSOR_DOWNARROW, xpdr_lever_4_down),
          area_at({0, 30, 20, 30}, kClick, CURSOR_UPARROW, xpdr_lever_4_up)),
    group({944, 340, 80, 80}, p6_2_tip(18),
          area_at({0, 0, 80, 40}, kClick, CURSOR_DOWNARROW, sel_glt1_down),
          area_at({0, 40, 80, 40}, kClick, CURSOR_UPARROW, sel_glt1_up)),
    group({631, 277, 74, 67}, p6_2_tip(19),
          area_at({0, 0, 37, 67}, kClick, CURSOR_DOWNARROW, sel_So72_down),
          area_at({37, 0, 37, 67}, kClick, CURSOR_UPARROW, sel_So72_up)));
// clang-format on

Gauge p6_2{p6_2_header, "p6_2", 1075, p6_2_elements, p6_2_mouse};

}  // namespace
}  // namespace tarvik::side_walls
