// p5_6: the ADF-1 control panel (815 x 352): mode selector, two frequency groups
// of a large dial with two digit rings and the two knobs that turn the rings,
// the tuning meter, and two switches shown only. The markings and the meter's
// face light only while the radio has power (conditions[6]).
#include "gauge_table.h"
#include "overhead_view.h"
#include "radio_panels.h"

GAUGEHDR p5_6_header;

namespace tarvik::overhead_view {
namespace {

// The tuning meter's scale: value -> the gauge point the needle points at.
constexpr NONLINEARITY tuning_scale[] = {{{418, 59}, 0},     {{426, 54}, 1000},  {{436, 52}, 2500},
                                         {{445, 51}, 7500},  {{455, 52}, 25000}, {{465, 54}, 67500},
                                         {{472, 59}, 200000}};
// tuning_scale maps meter values to gauge points. The points form an arc symmetric about x 445, 27
// to each side: from 0 at (418, 59), up to 7500 at (445, 51), and back down to 200000 at (472,
// 59). The values grow unevenly, with the first step spanning 1000 and the last 132500, which
// crowds the high values at the right. All four needles below share this one geometry and differ
// only in the rd_Ovc08_needle entry they read, 0 to 3.
constexpr auto tuning_meter = needle_geometry({447, 87}, {4, 7}, 18, tuning_scale);

// clang-format off
constexpr auto p5_6_elements = elements(
    background(29025),
    lit_picture(29025),
    icon(25007, {705, 84}, 1, lit_set_marking<cond_Ovc08>),
    icon(25006, {512, 48}, 1, lit_set_marking<cond_Ovc08>),
    icon(25005, {532, 197}, 1, lit_set_marking<cond_Ovc08>),
    icon(25004, {538, 218}, 1, lit_set_marking<cond_Ovc08>),
    icon(25003, {295, 218}, 1, lit_set_marking<cond_Ovc08>),
    icon(25002, {281, 158}, 1, lit_set_marking<cond_Ovc08>),
    icon(25001, {274, 95}, 1, lit_set_marking<cond_Ovc08>),
    icon(41001, {383, 24}, 4, glow_while_powered<cond_Ovc08>),
    needle(17004, tuning_meter, rd_Ovc08_needle[3]),
    needle(17003, tuning_meter, rd_Ovc08_needle[2]),
    needle(17002, tuning_meter, rd_Ovc08_needle[1]),
    needle(17001, tuning_meter, rd_Ovc08_needle[0]),
    lit_picture(9009, {413, 84}),
    icon(57337, {511, 72}, 16, control_picture<sel_Ovc08_1, 4>),
    icon(57001, {380, 188}, 48, control_picture<sel_Ovc10b_1, 12>),
    icon(57169, {623, 188}, 48, control_picture<sel_Ovc11b_1, 12>),
    icon(57049, {407, 222}, 40, control_picture<sel_Ovc10b_2, 10>),
    icon(57217, {653, 222}, 40, control_picture<sel_Ovc11b_2, 10>),
    icon(57089, {420, 234}, 40, control_picture<sel_Ovc10b_3, 10>),
    icon(57257, {664, 234}, 40, control_picture<sel_Ovc11b_3, 10>),
    lit_picture(9001, {374, 205}),
    lit_picture(9005, {618, 205}),
    icon(57129, {379, 207}, 40, control_picture<sel_Ovc08_6, 10>),
    icon(57297, {632, 207}, 40, control_picture<sel_Ovc08_7, 10>),
    icon(37001, {313, 246}, 40, control_picture<rec::selectors(25), 10>),
    icon(37041, {556, 246}, 40, control_picture<rec::selectors(27), 10>),
    lit_picture(9013, {712, 92}),
    icon(1017, {278, 127}, 8, control_picture<rec::switches(104), 2>),
    icon(21001, {643, 44}, 12, control_picture<rec::switches(102), 3>));

// Tip numbers are 1-based positions in this list. Entries 1 and 2 belong to the two shown-only
// switches, and no group of the mouse list uses them; the list refers only to 3 to 10. Appending
// keeps those numbers, while inserting would shift every later one.
constexpr auto p5_6_tip = tooltip_table(
    switches_102_tip, switches_104_tip, sel_Ovc08_1_tip, sel_Ovc10b_1_tip, sel_Ovc11b_1_tip,
    sel_Ovc08_6_tip, sel_Ovc08_7_tip, selectors_25_tip, selectors_27_tip, rd_Ovc08_tip);

// The hover area comes first and covers the whole gauge, and the meter group has a tip but no
// area. Each control group is split at its middle into a left area that turns down and a right one
// that turns up. The 55-wide groups of selectors 25 and 27 split 27 + 28 so the halves meet with
// no gap, so changing a group's width means moving its split too. Every area reacts to kClick and
// shows the kDown or kUp cursor.
constexpr auto p5_6_mouse = mouse_list(
    whole_gauge_hover({0, 0, 815, 352}, hover_clear),
    group({393, 32, 110, 77}, p5_6_tip(10)),
    group({511, 72, 128, 96}, p5_6_tip(3),
          area_at({0, 0, 64, 96}, kClick, kDown, sel_Ovc08_1_down),
          area_at({64, 0, 64, 96}, kClick, kUp, sel_Ovc08_1_up)),
    group({380, 188, 160, 148}, p5_6_tip(4),
          area_at({0, 0, 80, 148}, kClick, kDown, sel_Ovc10b_1_down),
          area_at({80, 0, 80, 148}, kClick, kUp, sel_Ovc10b_1_up)),
    group({623, 188, 160, 148}, p5_6_tip(5),
          area_at({0, 0, 80, 148}, kClick, kDown, sel_Ovc11b_1_down),
          area_at({80, 0, 80, 148}, kClick, kUp, sel_Ovc11b_1_up)),
    group({407, 222, 98, 95}, p5_6_tip(6),
          area_at({0, 0, 49, 95}, kClick, kDown, sel_Ovc08_6_down),
          area_at({49, 0, 49, 95}, kClick, kUp, sel_Ovc08_6_up)),
    group({653, 222, 98, 95}, p5_6_tip(7),
          area_at({0, 0, 49, 95}, kClick, kDown, sel_Ovc08_7_down),
          area_at({49, 0, 49, 95}, kClick, kUp, sel_Ovc08_7_up)),
    group({313, 246, 55, 54}, p5_6_tip(8),
          area_at({0, 0, 27, 54}, kClick, kDown, selectors_25_down),
          area_at({27, 0, 28, 54}, kClick, kUp, selectors_25_up)),
    group({556, 246, 55, 54}, p5_6_tip(9),
          area_at({0, 0, 27, 54}, kClick, kDown, selectors_27_down),
          area_at({27, 0, 28, 54}, kClick, kUp, selectors_27_up)));
// clang-format on

Gauge p5_6{p5_6_header, "p5_6", 815, p5_6_elements, p5_6_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
