// p5_2: the three engine fire switches under their covers (248 x 276), with the
// lamps above them.
#include "gauge_table.h"
#include "overhead_lights.h"
#include "overhead_view.h"

GAUGEHDR p5_2_header;

namespace tarvik::overhead_view {
namespace {

// clang-format off
constexpr auto p5_2_elements = elements(
    background(29009),
    lit_picture(29009),
    icon(21057, {165, 116}, 16, sw_Ovc02_3_img),
    icon(21041, {87, 116}, 16, sw_Ovc02_2_img),
    icon(21025, {0, 116}, 16, sw_Ovc02_1_img),
    icon(13025, {165, 18}, 12, lamp_shown_28_lamp),
    icon(13013, {87, 18}, 12, lamp_shown_27_lamp),
    icon(13001, {0, 18}, 12, lamp_shown_26_lamp));

// Entries 1 to 3 are the switch tips and 4 to 6 are the lamp tips, so the lamp groups at x 0, 87
// and 165 use p5_2_tip(4) to (6).
constexpr auto p5_2_tip = tooltip_table(
    sw_Ovc02_1_tip, sw_Ovc02_2_tip, sw_Ovc02_3_tip, lsig_lmp01_tip, lsig_lmp02_tip,
    lsig_lmp03_tip);

// The three lamp groups carry only a tip and no area, so a click on them does nothing. The switch
// groups start at y 116 and reach the gauge's bottom edge at 276, and the first is 87 wide so it
// ends where the second begins.
constexpr auto p5_2_mouse = mouse_list(
    whole_gauge_hover({0, 0, 248, 276}, hover_clear),
    group({0, 18, 80, 95}, p5_2_tip(4)),
    group({87, 18, 80, 95}, p5_2_tip(5)),
    group({165, 18, 80, 95}, p5_2_tip(6)),
    group({0, 116, 87, 160}, p5_2_tip(1), area(kClick, CURSOR_HAND, sw_Ovc02_1_click)),
    group({87, 116, 78, 160}, p5_2_tip(2), area(kClick, CURSOR_HAND, sw_Ovc02_2_click)),
    group({165, 116, 78, 160}, p5_2_tip(3), area(kClick, CURSOR_HAND, sw_Ovc02_3_click)));
// clang-format on

Gauge p5_2{p5_2_header, "p5_2", 248, p5_2_elements, p5_2_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
