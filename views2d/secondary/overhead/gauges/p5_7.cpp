// p5_7: the ADF-2 control panel (785 x 352), laid out as ADF-1's: mode selector,
// two frequency groups of a large dial with two digit rings and the two knobs
// that turn the rings, the tuning meter, and two switches shown only. The
// markings and the meter's face light only while the radio has power
// (conditions[7]).
#include "gauge_table.h"
#include "overhead_view.h"
#include "radio_panels.h"

GAUGEHDR p5_7_header;

namespace tarvik::overhead_view {
namespace {

// The tuning meter's scale: value -> the gauge point the needle points at.
constexpr NONLINEARITY tuning_scale[] = {{{188, 59}, 0},     {{196, 54}, 1000},  {{206, 52}, 2500},
                                         {{215, 51}, 7500},  {{225, 52}, 25000}, {{235, 54}, 67500},
                                         {{242, 59}, 200000}};
// This scale has the same values as the ADF-1 scale, with every point moved 230 to the left. The
// arc runs from 0 at (188, 59), over 7500 at the top (215, 51), to 200000 at (242, 59), with a
// first step of 1000 and a last of 132500. The four needles share this geometry and read
// rd_Ovc09_needle entries 0 to 3.
constexpr auto tuning_meter = needle_geometry({215, 87}, {4, 7}, 18, tuning_scale);

// clang-format off
constexpr auto p5_7_elements = elements(
    background(29029),
    lit_picture(29029),
    icon(25014, {472, 84}, 1, lit_set_marking<cond_Ovc09>),
    icon(25013, {280, 48}, 1, lit_set_marking<cond_Ovc09>),
    icon(25012, {286, 197}, 1, lit_set_marking<cond_Ovc09>),
    icon(25011, {288, 218}, 1, lit_set_marking<cond_Ovc09>),
    icon(25010, {43, 218}, 1, lit_set_marking<cond_Ovc09>),
    icon(25009, {41, 158}, 1, lit_set_marking<cond_Ovc09>),
    icon(25008, {41, 95}, 1, lit_set_marking<cond_Ovc09>),
    icon(41005, {154, 24}, 4, glow_while_powered<cond_Ovc09>),
    needle(17008, tuning_meter, rd_Ovc09_needle[3]),
    needle(17007, tuning_meter, rd_Ovc09_needle[2]),
    needle(17006, tuning_meter, rd_Ovc09_needle[1]),
    needle(17005, tuning_meter, rd_Ovc09_needle[0]),
    lit_picture(9025, {180, 84}),
    icon(61337, {280, 72}, 16, control_picture<sel_Ovc09_1, 4>),
    icon(61001, {133, 188}, 48, control_picture<sel_Ovc12b_1, 12>),
    icon(61169, {375, 188}, 48, control_picture<sel_Ovc13b_1, 12>),
    icon(61049, {164, 222}, 40, control_picture<sel_Ovc12b_2, 10>),
    icon(61217, {409, 222}, 40, control_picture<sel_Ovc13b_2, 10>),
    icon(61089, {176, 234}, 40, control_picture<sel_Ovc12b_3, 10>),
    icon(61257, {420, 234}, 40, control_picture<sel_Ovc13b_3, 10>),
    lit_picture(9017, {127, 205}),
    lit_picture(9021, {371, 205}),
    icon(61129, {143, 207}, 40, control_picture<sel_Ovc09_6, 10>),
    icon(61297, {390, 207}, 40, control_picture<sel_Ovc09_7, 10>),
    icon(37081, {62, 246}, 40, control_picture<rec::selectors(26), 10>),
    icon(37121, {306, 246}, 40, control_picture<rec::selectors(28), 10>),
    lit_picture(9029, {482, 92}),
    icon(1041, {45, 127}, 8, control_picture<rec::switches(105), 2>),
    icon(21013, {418, 44}, 12, control_picture<rec::switches(103), 3>));

// Tips are numbered by their 1-based place here. Switches 103 and 105 take 1 and 2 but are shown
// only, so the mouse list uses 3 to 10, with 10 for the meter. Each entry sits in the same place
// as its counterpart on ADF-1.
constexpr auto p5_7_tip = tooltip_table(
    switches_103_tip, switches_105_tip, sel_Ovc09_1_tip, sel_Ovc12b_1_tip, sel_Ovc13b_1_tip,
    sel_Ovc09_6_tip, sel_Ovc09_7_tip, selectors_26_tip, selectors_28_tip, rd_Ovc09_tip);

// The whole-gauge hover area comes first, then the meter's tip-only group at (55, 29). The control
// groups copy ADF-1's sizes: 128 for the mode selector split 64/64, 160 for the large dials split
// 80/80, 98 for the rings split 49/49, and 55 for selectors 26 and 28 split 27/28. In each, the
// left half turns down and the right half up, so both panels show the same kDown and kUp cursors.
constexpr auto p5_7_mouse = mouse_list(
    whole_gauge_hover({0, 0, 785, 352}, hover_clear),
    group({55, 29, 110, 77}, p5_7_tip(10)),
    group({280, 72, 128, 96}, p5_7_tip(3),
          area_at({0, 0, 64, 96}, kClick, kDown, sel_Ovc09_1_down),
          area_at({64, 0, 64, 96}, kClick, kUp, sel_Ovc09_1_up)),
    group({133, 188, 160, 148}, p5_7_tip(4),
          area_at({0, 0, 80, 148}, kClick, kDown, sel_Ovc12b_1_down),
          area_at({80, 0, 80, 148}, kClick, kUp, sel_Ovc12b_1_up)),
    group({375, 188, 160, 148}, p5_7_tip(5),
          area_at({0, 0, 80, 148}, kClick, kDown, sel_Ovc13b_1_down),
          area_at({80, 0, 80, 148}, kClick, kUp, sel_Ovc13b_1_up)),
    group({164, 222, 98, 95}, p5_7_tip(6),
          area_at({0, 0, 49, 95}, kClick, kDown, sel_Ovc09_6_down),
          area_at({49, 0, 49, 95}, kClick, kUp, sel_Ovc09_6_up)),
    group({409, 222, 98, 95}, p5_7_tip(7),
          area_at({0, 0, 49, 95}, kClick, kDown, sel_Ovc09_7_down),
          area_at({49, 0, 49, 95}, kClick, kUp, sel_Ovc09_7_up)),
    group({62, 246, 55, 54}, p5_7_tip(8),
          area_at({0, 0, 27, 54}, kClick, kDown, selectors_26_down),
          area_at({27, 0, 28, 54}, kClick, kUp, selectors_26_up)),
    group({306, 246, 55, 54}, p5_7_tip(9),
          area_at({0, 0, 27, 54}, kClick, kDown, selectors_28_down),
          area_at({27, 0, 28, 54}, kClick, kUp, selectors_28_up)));
// clang-format on

Gauge p5_7{p5_7_header, "p5_7", 785, p5_7_elements, p5_7_mouse};

}  // namespace
}  // namespace tarvik::overhead_view
