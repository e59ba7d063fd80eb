// Ovc08 and Ovc09, the ADF-1 and ADF-2 control panels (491 wide): the mode
// selector's toggle, the four knobs that turn the digit rings of the faces
// Ovc10b to Ovc13b, and the tuning needle. The lettering and the needle follow
// the radio's power (conditions[6], [7]); without power the needle rests at 0.
#include "overhead_console.h"

namespace tarvik::vc::overhead_console {

GAUGEHDR Ovc08_header;
GAUGEHDR Ovc09_header;

namespace {

// The tuning meter: value -> the gauge point the needle points at.
constexpr NONLINEARITY tuning_scale[] = {{{27, 32}, 0},     {{35, 28}, 1000},  {{43, 24}, 2500},
                                         {{51, 23}, 7500},  {{60, 24}, 25000}, {{68, 28}, 67500},
                                         {{75, 32}, 200000}};
constexpr auto tuning_meter = needle_geometry({171, 77}, {0, 5}, 0, tuning_scale);

// Lettering in three groups of three: Russian while on, international while
// off, international while on.
// clang-format off
constexpr auto Ovc08_elements = elements(
    lit_texture_picture(63001),
    icon(63005, {19, 82}, 4, russian_label_while_on<cond_Ovc08>),
    icon(63009, {220, 28}, 4, russian_label_while_on<cond_Ovc08>),
    icon(63013, {230, 167}, 4, russian_label_while_on<cond_Ovc08>),
    icon(63017, {19, 82}, 4, international_label<cond_Ovc08, PowerSet::unlit>),
    icon(63021, {220, 28}, 4, international_label<cond_Ovc08, PowerSet::unlit>),
    icon(63025, {230, 167}, 4, international_label<cond_Ovc08, PowerSet::unlit>),
    icon(63029, {19, 82}, 4, international_label<cond_Ovc08, PowerSet::lit>),
    icon(63033, {220, 28}, 4, international_label<cond_Ovc08, PowerSet::lit>),
    icon(63037, {230, 167}, 4, international_label<cond_Ovc08, PowerSet::lit>),
    icon(63041, {119, 21}, 4, lit_while_on<cond_Ovc08>),
    needle_variants(63045, tuning_meter,
                    power_set_needles<cond_Ovc08, PowerSet::unlit, radio_bodies::no_position>),
    needle_variants(63049, tuning_meter,
                    power_set_needles<cond_Ovc08, PowerSet::lit, value_of<rd_Ovc08>>));

// The knob areas show the texts of the knobs they turn.
constexpr auto Ovc08_tip = tooltip_table(
    sel_Ovc08_1_tip, sel_Ovc08_6_tip, selectors_25_tip, sel_Ovc08_7_tip, selectors_27_tip);

constexpr auto Ovc08_mouse = mouse_list(
    group({224, 20, 120, 126}, Ovc08_tip(1), area(kClick, kHand, toggle<sel_Ovc08_1>)),
    group({0, 200, 120, 60}, Ovc08_tip(2), area(kClick, kHand, adf_knob<sel_Ovc10b_2, sel_Ovc08_6>)),
    group({0, 261, 120, 60}, Ovc08_tip(3), area(kClick, kHand, adf_knob<sel_Ovc10b_3, rec::selectors(25)>)),
    group({220, 200, 120, 60}, Ovc08_tip(4), area(kClick, kHand, adf_knob<sel_Ovc11b_2, sel_Ovc08_7>)),
    group({220, 261, 120, 60}, Ovc08_tip(5), area(kClick, kHand, adf_knob<sel_Ovc11b_3, rec::selectors(27)>)));

constexpr auto Ovc09_elements = elements(
    lit_texture_picture(64001),
    icon(64005, {17, 82}, 4, russian_label_while_on<cond_Ovc09>),
    icon(64009, {222, 27}, 4, russian_label_while_on<cond_Ovc09>),
    icon(64013, {222, 164}, 4, russian_label_while_on<cond_Ovc09>),
    icon(64017, {17, 82}, 4, international_label<cond_Ovc09, PowerSet::unlit>),
    icon(64021, {222, 27}, 4, international_label<cond_Ovc09, PowerSet::unlit>),
    icon(64025, {222, 164}, 4, international_label<cond_Ovc09, PowerSet::unlit>),
    icon(64029, {17, 82}, 4, international_label<cond_Ovc09, PowerSet::lit>),
    icon(64033, {222, 27}, 4, international_label<cond_Ovc09, PowerSet::lit>),
    icon(64037, {222, 164}, 4, international_label<cond_Ovc09, PowerSet::lit>),
    icon(64041, {120, 21}, 4, lit_while_on<cond_Ovc09>),
    needle_variants(64045, tuning_meter,
                    power_set_needles<cond_Ovc09, PowerSet::unlit, radio_bodies::no_position>),
    needle_variants(64049, tuning_meter,
                    power_set_needles<cond_Ovc09, PowerSet::lit, value_of<rd_Ovc09>>));

constexpr auto Ovc09_tip = tooltip_table(
    sel_Ovc09_1_tip, sel_Ovc09_6_tip, selectors_26_tip, sel_Ovc09_7_tip, selectors_28_tip);

constexpr auto Ovc09_mouse = mouse_list(
    group({212, 17, 171, 124}, Ovc09_tip(1), area(kClick, kHand, toggle<sel_Ovc09_1>)),
    group({0, 200, 120, 60}, Ovc09_tip(2), area(kClick, kHand, adf_knob<sel_Ovc12b_2, sel_Ovc09_6>)),
    group({0, 261, 120, 60}, Ovc09_tip(3), area(kClick, kHand, adf_knob<sel_Ovc12b_3, rec::selectors(26)>)),
    group({220, 200, 120, 60}, Ovc09_tip(4), area(kClick, kHand, adf_knob<sel_Ovc13b_2, sel_Ovc09_7>)),
    group({220, 261, 120, 60}, Ovc09_tip(5), area(kClick, kHand, adf_knob<sel_Ovc13b_3, rec::selectors(28)>)));
// clang-format on

Gauge Ovc08{Ovc08_header, "Ovc08", 491, Ovc08_elements, Ovc08_mouse};
Gauge Ovc09{Ovc09_header, "Ovc09", 491, Ovc09_elements, Ovc09_mouse};

}  // namespace
}  // namespace tarvik::vc::overhead_console
