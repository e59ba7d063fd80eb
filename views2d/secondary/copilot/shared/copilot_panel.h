// The co-pilot's instrument panel: its instruments' formulas and the callbacks
// of its elements, controls, warning lamps and tooltips. The course and glide
// pop-up and the virtual cockpit reuse them. The airspeed and vertical-speed
// needles and twelve of the lamps are the captain's (flight_instruments.h).
#pragma once

#include "flight_instruments.h"
#include "kinds.h"
#include "lamp.h"
#include "panel_windows.h"

namespace tarvik::copilot_view {

// ---- Instrument formulas -----------------------------------------------------------------------

// The cabin climb rate, held to the dial's -10 .. 10; both ends point the same way.
double cabin_climb_rate(AircraftState& s);

// ---- Instrument elements (rows of four lighting variants) --------------------------------------

// Generator and network ammeters, network voltmeter, AC voltmeters
inline constexpr auto rd_Pri50_3_needle = lighting_variants<value_of<rec::readings(90)>>;
inline constexpr auto readings_91_needle = lighting_variants<value_of<rec::readings(91)>>;
inline constexpr auto readings_92_needle = lighting_variants<value_of<rec::readings(92)>>;
// rd_Pri50_1 and rd_Pri50_2 read records 88 and 89, while rd_Pri50_3 reads 90; the two rd_Pri53
// needles read 86 and 87. value_of passes each record on with no clamp or scaling in this header.
inline constexpr auto rd_Pri50_2_needle = lighting_variants<value_of<rec::readings(89)>>;
inline constexpr auto rd_Pri50_1_needle = lighting_variants<value_of<rec::readings(88)>>;
inline constexpr auto rd_Pri53_2_needle = lighting_variants<value_of<rec::readings(87)>>;
inline constexpr auto rd_Pri53_1_needle = lighting_variants<value_of<rec::readings(86)>>;
// Altimeter: two needles, one turn per 1000 each
inline constexpr auto rd_Pri46_4_needle =
    lighting_variants<main_view::altimeter_needle<rec::readings(95)>>;
// The second altimeter needle uses the same altimeter_needle formula as rd_Pri46_4, but on
// readings[98] instead of readings[95]; the two records are read separately, and nothing here
// keeps them in step.
inline constexpr auto readings_98_needle =
    lighting_variants<main_view::altimeter_needle<rec::readings(98)>>;
// Cabin climb rate, cabin pressure, air flow, cabin and air temperature
inline constexpr auto readings_97_needle = lighting_variants<cabin_climb_rate>;
// Unlike readings_97_needle, these five needles take readings 81 to 85 unclamped through value_of.
inline constexpr auto readings_83_needle = lighting_variants<value_of<rec::readings(83)>>;
inline constexpr auto rd_Pri44_2_needle = lighting_variants<value_of<rec::readings(82)>>;
inline constexpr auto rd_Pri52_needle = lighting_variants<value_of<rec::readings(81)>>;
inline constexpr auto rd_Pri54_needle = lighting_variants<value_of<rec::readings(84)>>;
inline constexpr auto readings_85_needle = lighting_variants<value_of<rec::readings(85)>>;
// Radio compass
inline constexpr auto readings_80_needle = lighting_variants<degrees_from_top<rec::readings(80)>>;
// Both radio-compass needles go through degrees_from_top, on readings[79] and readings[80];
// rd_Pri44_1_tip below names readings[79].
inline constexpr auto rd_Pri44_1_needle = lighting_variants<degrees_from_top<rec::readings(79)>>;
// Course and glide-path indicator: bars, card, and the pointer turning with the heading
inline constexpr auto readings_78_slider = lighting_variants<value_of<rec::readings(78)>>;
inline constexpr auto readings_77_slider = lighting_variants<value_of<rec::readings(77)>>;
// The panel's card shows readings[76] through value_of, while the p1_7 pop-up wraps the same
// record in course_card_turn and its bars in deviation_bar. The two drawings of one record
// therefore use different formulas, and a change to the record's units must be checked in both.
inline constexpr auto rd_Pri46_3_card = lighting_variants<value_of<rec::readings(76)>>;
// The pointer combines the course, readings[76], with readings[30]. p1_7 builds its needle from
// the same course_pointer<readings(76), readings(30)>, so both windows follow the course that the
// course knob below writes.
inline constexpr auto rd_Pri46_3_course_needle =
    lighting_variants<main_view::course_pointer<rec::readings(76), rec::readings(30)>>;
// Attitude indicator
inline constexpr auto values_61_horizon =
    lighting_variants<main_view::horizon_strip<rec::values(61)>>;
// The inclinometer ball reads readings[75], while the horizon above takes values[61] rather than a
// readings record.
inline constexpr auto readings_75_needle =
    lighting_variants<main_view::inclinometer_ball<rec::readings(75)>>;
inline constexpr auto rd_Pri46_2_needle = lighting_variants<value_of<rec::readings(74)>>;
inline constexpr auto readings_73_needle = lighting_variants<value_of<rec::readings(73)>>;

// ---- Pictures ----------------------------------------------------------------------------------
inline constexpr auto values_63_flag_img = main_view::flag_picture<rec::values(63)>;
inline constexpr auto values_62_flag_img = main_view::flag_picture<rec::values(62)>;
// The second argument of control_picture matches the control's picture count, as the latitude
// knob's 90 in course_system.h matches its turn of 90 pictures. knobs[7] has 20 pictures, and p1_7
// reuses this picture as knobs_7_popup_img.
inline constexpr auto knobs_7_img = control_picture<rec::knobs(7), 20>;
// knb_KNB12 is knobs[5] and knb_KNB13 is knobs[6], while knobs[7] is the course knob. Each has 20
// pictures and is driven by its matching step_area pair further down.
inline constexpr auto knb_KNB12_img = control_picture<rec::knobs(5), 20>;
inline constexpr auto btn_KNB11_img = control_picture<rec::buttons(21), 2>;
inline constexpr auto sw_P1_022A_img = control_picture<rec::switches(38), 2>;
inline constexpr auto sw_P1_023A_img = control_picture<rec::switches(39), 2>;
inline constexpr auto sw_P1_024A_img = control_picture<rec::switches(40), 2>;
inline constexpr auto knb_KNB13_img = control_picture<rec::knobs(6), 20>;
// selectors[3] has 7 pictures, selectors[4] has 12, and selectors[5] and selectors[2] have 3 each.
// selectors[2] gets one set_area per position; the others step by one.
inline constexpr auto sel_glt5_img = control_picture<rec::selectors(3), 7>;
inline constexpr auto sel_glt6_img = control_picture<rec::selectors(4), 12>;
inline constexpr auto sel_glt7_img = control_picture<rec::selectors(5), 3>;
inline constexpr auto sel_glt4_img = control_picture<rec::selectors(2), 3>;

// ---- Warning lamps (family B) ------------------------------------------------------------------
template <int K>
inline constexpr auto light_panel_lamp =
    lamp<rec::tbl_signal(K), rec::tbl_shown(K), lamp_family::B>;

// Each lamp reads tbl_signal[K] and tbl_shown[K] with the same K under the family B lamp rule. For
// example, tshw_TBL55_lamp uses K = 36, and its tooltip tsig_TBL55_tip names tbl_signal[36].
inline constexpr auto tshw_TBL55_lamp = light_panel_lamp<36>;
inline constexpr auto tshw_TBL56_lamp = light_panel_lamp<37>;
inline constexpr auto tshw_TBL57_lamp = light_panel_lamp<38>;
inline constexpr auto tshw_TBL58_lamp = light_panel_lamp<39>;
inline constexpr auto tshw_TBL59_lamp = light_panel_lamp<40>;
// The last two lamps use K = 47 and 48 and are named after their records; tbl_signal_47_tip and
// tbl_signal_48_tip pair with them.
inline constexpr auto tbl_shown_47_lamp = light_panel_lamp<47>;
inline constexpr auto tbl_shown_48_lamp = light_panel_lamp<48>;

// ---- Controls ----------------------------------------------------------------------------------
// The course knob: a left click turns readings[76] by 1, a right click by 10, and
// every event the host delivers turns the knob's picture (knobs[7]) one step.
inline constexpr auto course_knob_dec =
    main_view::course_knob<rec::readings(76), rec::knobs(7), -1>;
// p1_7 puts dec on the left half and inc on the right half of its 60-pixel knob area, so the
// pop-up and the panel write the same readings[76] and knobs[7].
inline constexpr auto course_knob_inc =
    main_view::course_knob<rec::readings(76), rec::knobs(7), +1>;
// The course indicator's pop-up.
inline constexpr auto toggle_window_10122 = toggle_window<WINDOW_HSI_COPILOT>;

// Each toggle flips one of switches[38] to switches[40], the same records whose two-picture
// entries above draw them.
inline constexpr auto sw_P1_022A_click = toggle<rec::switches(38)>;
inline constexpr auto sw_P1_023A_click = toggle<rec::switches(39)>;
inline constexpr auto sw_P1_024A_click = toggle<rec::switches(40)>;
// buttons[21] is pressed through push_button and drawn by btn_KNB11_img with two pictures.
inline constexpr auto btn_KNB11_click = push_button<rec::buttons(21)>;
// There is one fixed area per position of selectors[2], matching its three pictures: positions 0,
// 1 and 2.
inline constexpr auto sel_glt4_set_0 = set_area<rec::selectors(2), 0>;
inline constexpr auto sel_glt4_set_1 = set_area<rec::selectors(2), 1>;
inline constexpr auto sel_glt4_set_2 = set_area<rec::selectors(2), 2>;
// Each pair steps its record by -1 or +1 per callback; this header sets no limit on the stepped
// value.
inline constexpr auto sel_glt5_dec = step_area<rec::selectors(3), -1>;
inline constexpr auto sel_glt5_inc = step_area<rec::selectors(3), +1>;
inline constexpr auto sel_glt6_dec = step_area<rec::selectors(4), -1>;
inline constexpr auto sel_glt6_inc = step_area<rec::selectors(4), +1>;
inline constexpr auto sel_glt7_dec = step_area<rec::selectors(5), -1>;
inline constexpr auto sel_glt7_inc = step_area<rec::selectors(5), +1>;
inline constexpr auto knb_KNB12_dec = step_area<rec::knobs(5), -1>;
inline constexpr auto knb_KNB12_inc = step_area<rec::knobs(5), +1>;
inline constexpr auto knb_KNB13_dec = step_area<rec::knobs(6), -1>;
inline constexpr auto knb_KNB13_inc = step_area<rec::knobs(6), +1>;

// ---- Tooltip texts -----------------------------------------------------------------------------
inline constexpr auto sw_P1_022A_tip = text_tip<rec::switches(38)>;
inline constexpr auto sw_P1_023A_tip = text_tip<rec::switches(39)>;
inline constexpr auto sw_P1_024A_tip = text_tip<rec::switches(40)>;
inline constexpr auto btn_KNB11_tip = text_tip<rec::buttons(21)>;
inline constexpr auto sel_glt4_tip = text_tip<rec::selectors(2)>;
inline constexpr auto sel_glt5_tip = text_tip<rec::selectors(3)>;
inline constexpr auto sel_glt6_tip = text_tip<rec::selectors(4)>;
inline constexpr auto sel_glt7_tip = text_tip<rec::selectors(5)>;
inline constexpr auto knb_KNB12_tip = text_tip<rec::knobs(5)>;
inline constexpr auto knobs_7_tip = text_tip<rec::knobs(7)>;
inline constexpr auto knb_KNB13_tip = text_tip<rec::knobs(6)>;
// The lamp tooltips name the signal record tbl_signal[K], not tbl_shown[K].
inline constexpr auto tsig_TBL55_tip = text_tip<rec::tbl_signal(36)>;
inline constexpr auto tsig_TBL56_tip = text_tip<rec::tbl_signal(37)>;
inline constexpr auto tsig_TBL57_tip = text_tip<rec::tbl_signal(38)>;
inline constexpr auto tsig_TBL58_tip = text_tip<rec::tbl_signal(39)>;
inline constexpr auto tsig_TBL59_tip = text_tip<rec::tbl_signal(40)>;
inline constexpr auto tbl_signal_47_tip = text_tip<rec::tbl_signal(47)>;
inline constexpr auto tbl_signal_48_tip = text_tip<rec::tbl_signal(48)>;
inline constexpr auto rd_Pri44_1_tip = text_tip<rec::readings(79)>;
inline constexpr auto rd_Pri46_2_tip = text_tip<rec::readings(74)>;
// rd_Pri45_tip names readings[29], a record that no needle in this header draws.
inline constexpr auto rd_Pri45_tip = text_tip<rec::readings(29)>;
inline constexpr auto rd_Pri44_2_tip = text_tip<rec::readings(82)>;
inline constexpr auto rd_Pri46_4_tip = text_tip<rec::readings(95)>;
// p1_7 uses this tip on both its full-window group and its knob group.
inline constexpr auto rd_Pri46_3_tip = text_tip<rec::readings(76)>;
inline constexpr auto rd_Pri52_tip = text_tip<rec::readings(81)>;
inline constexpr auto readings_85_tip = text_tip<rec::readings(85)>;
inline constexpr auto rd_Pri53_2_tip = text_tip<rec::readings(87)>;
inline constexpr auto rd_Pri53_1_tip = text_tip<rec::readings(86)>;
inline constexpr auto rd_Pri54_tip = text_tip<rec::readings(84)>;
inline constexpr auto rd_Pri50_3_tip = text_tip<rec::readings(90)>;
inline constexpr auto readings_91_tip = text_tip<rec::readings(91)>;
inline constexpr auto readings_92_tip = text_tip<rec::readings(92)>;
inline constexpr auto rd_Pri50_2_tip = text_tip<rec::readings(89)>;
inline constexpr auto rd_Pri50_1_tip = text_tip<rec::readings(88)>;

}  // namespace tarvik::copilot_view
