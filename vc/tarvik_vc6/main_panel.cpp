// The main instrument panel's textures: the tables of main_panel.h, and the
// five textures that draw pictures of their own (flags, selector labels, lamps,
// the course-system box's dial, lamps and lettering).
#include "main_panel.h"

namespace tarvik::vc::main_panel {

constinit TextureGauges<from_Pri03> from_Pri03_gauges;
constinit TextureGauges<from_Pri19> from_Pri19_gauges;
constinit TextureGauges<from_Pri27> from_Pri27_gauges;
constinit TextureGauges<from_Pri40> from_Pri40_gauges;
constinit TextureGauges<from_Pri49> from_Pri49_gauges;
constinit TextureGauges<from_Pri67> from_Pri67_gauges;

GAUGEHDR Pri18_header;
GAUGEHDR Pri26_header;
GAUGEHDR Pri35_header;
GAUGEHDR Pri46_header;
GAUGEHDR Pri66_header;

namespace {

constexpr auto latitude_dial = needle_geometry({212, 165}, {70, 70}, 0);

// clang-format off

// "Pri18": the captain's HSI with its two flags. The course knob's tooltip is
// the knob's own, as on the 2D panel.
constexpr auto Pri18_elements = elements(
    lit_texture_elements(60197),
    label_overlay(60201, {78, 94}),
    icon(60205, {171, 171}, 4, vc_flag_cb<rec::values(31)>),
    icon(60209, {113, 130}, 4, vc_flag_cb<rec::values(32)>));
constexpr auto Pri18_tip = tooltip_table(mv::rd_Pri18_2_tip, mv::knb_Pri18_tip);
constexpr auto Pri18_mouse = mouse_list(
    group({0, 0, 265, 273}, Pri18_tip(1), area(kClick, kHand, mv::toggle_window_10012)),
    group({247, 264, 58, 49}, Pri18_tip(2), area(kClick, kHand, vc_course_knob)));

// "Pri26": the radio magnetic indicator's source labels (one strip for both)
// and a selector knob area under each.
constexpr auto Pri26_elements = elements(
    lit_texture_elements(60245),
    icon(60249, {68, 287}, 24, position_frame_cb<rec::selectors(0)>),
    icon(60249, {131, 287}, 24, position_frame_cb<rec::selectors(1)>));
constexpr auto Pri26_tip = tooltip_table(mv::rd_Pri26_tip);
constexpr auto Pri26_mouse = mouse_list(
    group({0, 0, 262, 260}, Pri26_tip(1), area(kClick, kHand, mv::toggle_window_10011)),
    group({0, 261, 100, 67}, Pri26_tip(1), area(kClick, kHand, vc_selector_step<rec::selectors(0)>)),
    group({162, 261, 100, 67}, Pri26_tip(1), area(kClick, kHand, vc_selector_step<rec::selectors(1)>)));

// "Pri35": the gear and flap warning panel; its lamps decide and write the
// same states as the 2D centre panel's. The two large lamps first.
constexpr auto Pri35_elements = elements(
    lit_texture_elements(60305),
    icon(60393, {99, 76}, 12, mv::gear_flap_lamp<5>),
    icon(60405, {144, 53}, 12, mv::gear_flap_lamp<6>),
    icon(60417, {186, 76}, 12, mv::gear_flap_lamp<7>),
    icon(60357, {99, 35}, 12, mv::gear_flap_lamp<1>),
    icon(60369, {144, 8}, 12, mv::gear_flap_lamp<2>),
    icon(60381, {183, 35}, 12, mv::gear_flap_lamp<3>),
    icon(60309, {17, 16}, 24, mv::gear_flap_lamp<0>),
    icon(60333, {215, 16}, 24, mv::gear_flap_lamp<4>));
constexpr auto Pri35_tip = tooltip_table(mv::lamp_test_btn_2_tip);
constexpr auto Pri35_mouse = mouse_list(
    group({120, 95, 80, 55}, Pri35_tip(1), area(kHeld, kHand, mv::lamp_test_btn_2_click)));

// "Pri46": the co-pilot's instruments; the course and glide indicator's flags
// follow the co-pilot's flag records, as on the co-pilot's 2D indicator.
constexpr auto Pri46_elements = elements(
    lit_texture_elements(60453),
    label_overlay(60457, {14, 104}),
    label_overlay(60461, {411, 508}),
    label_overlay(60465, {21, 398}),
    icon(60469, {446, 544}, 4, vc_flag_cb<rec::values(62)>),
    icon(60473, {504, 585}, 4, vc_flag_cb<rec::values(63)>));
constexpr auto Pri46_tip = tooltip_table(
    mv::rd_Pri16_1_tip, cp::rd_Pri46_4_tip, cp::rd_Pri46_2_tip, cp::rd_Pri46_3_tip);
constexpr auto Pri46_mouse = mouse_list(
    group({14, 104, 242, 240}, Pri46_tip(1)),
    group({21, 398, 227, 226}, Pri46_tip(2)),
    group({353, 64, 408, 425}, Pri46_tip(3)),
    group({355, 415, 270, 300}, Pri46_tip(4), area(kClick, kHand, cp::toggle_window_10122)));

// "Pri66": the course-system control box. The gyro-failure lamp at (121, 5)
// shows lamp_signal[21] under lamp_signal[20]'s tooltip, and the reverse at
// (243, 5), as on the 2D box.
constexpr auto Pri66_elements = elements(
    lit_texture_elements(60581),
    needle_variants(60585, latitude_dial, dial_needle_cb<false>),
    needle_variants(60589, latitude_dial, dial_needle_cb<true>),
    icon(60593, {121, 5}, 8, lettered_on_off_cb<rec::lamp_signal(21), Lettering::russian>),
    icon(60601, {121, 5}, 8, lettered_on_off_cb<rec::lamp_signal(21), Lettering::international>),
    icon(60609, {243, 5}, 8, lettered_on_off_cb<rec::lamp_signal(20), Lettering::russian>),
    icon(60617, {243, 5}, 8, lettered_on_off_cb<rec::lamp_signal(20), Lettering::international>),
    icon(60625, {19, 57}, 8, lettered_on_off_cb<rec::conditions(12), Lettering::russian>),
    icon(60633, {19, 57}, 8, lettered_on_off_cb<rec::conditions(12), Lettering::international>),
    icon(60641, {205, 57}, 8, lettered_on_off_cb<rec::conditions(12), Lettering::russian>),
    icon(60649, {205, 57}, 8, lettered_on_off_cb<rec::conditions(12), Lettering::international>),
    icon(60657, {131, 188}, 8, lettered_on_off_cb<rec::conditions(12), Lettering::russian>),
    icon(60665, {131, 188}, 8, lettered_on_off_cb<rec::conditions(12), Lettering::international>));
constexpr auto Pri66_tip = tooltip_table(
    cp::sw_Pri66_1_tip, cp::sw_Pri66_5_tip, cp::sw_Pri66_2_tip, cp::sw_Pri66_3_tip,
    cp::sw_Pri66_4_tip, cp::stp_Pri66_tip, cp::lsig_Pri66_1_tip, cp::lsig_Pri66_2_tip);
constexpr auto Pri66_mouse = mouse_list(
    group({0, 0, 415, 256}, area(kClick, kHand, cp::toggle_window_10015)),
    group({50, 15, 75, 65}, Pri66_tip(1), area(kClick, kHand, cp::sw_Pri66_1_click)),
    group({175, 15, 75, 65}, Pri66_tip(2), area(kClick, kHand, cp::sw_Pri66_5_click)),
    group({300, 15, 75, 65}, Pri66_tip(3), area(kClick, kHand, cp::sw_Pri66_2_click)),
    group({30, 170, 55, 80}, Pri66_tip(4), area(kHeld, kHand, cp::sw_Pri66_3_left)),
    group({85, 170, 55, 80}, Pri66_tip(4), area(kHeld, kHand, cp::sw_Pri66_3_right)),
    group({280, 170, 55, 80}, Pri66_tip(5), area(kHeld, kHand, cp::sw_Pri66_4_left)),
    group({335, 170, 55, 80}, Pri66_tip(5), area(kHeld, kHand, cp::sw_Pri66_4_right)),
    group({140, 130, 145, 90}, Pri66_tip(6),
          area_at({0, 0, 72, 90}, kClick, CURSOR_DOWNARROW, cp::latitude_knob_dec),
          area_at({72, 0, 73, 90}, kClick, CURSOR_UPARROW, cp::latitude_knob_inc)),
    group({121, 5, 61, 52}, Pri66_tip(7)),
    group({243, 5, 61, 52}, Pri66_tip(8)));

// clang-format on

Gauge Pri18{Pri18_header, "Pri18", 305, Pri18_elements, Pri18_mouse};
Gauge Pri26{Pri26_header, "Pri26", 262, Pri26_elements, Pri26_mouse};
Gauge Pri35{Pri35_header, "Pri35", 308, Pri35_elements, Pri35_mouse};
Gauge Pri46{Pri46_header, "Pri46", 679, Pri46_elements, Pri46_mouse};
Gauge Pri66{Pri66_header, "Pri66", 415, Pri66_elements, Pri66_mouse};

}  // namespace
}  // namespace tarvik::vc::main_panel
