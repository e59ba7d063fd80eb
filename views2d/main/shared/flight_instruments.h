// The captain's flight instruments: the instruments' formulas, the callbacks of
// the flight-instrument panel's elements, controls, warning lamps and tooltips.
// The pop-up instruments, the co-pilot's panel, the centre engine panel and the
// virtual cockpit reuse these callbacks.
#pragma once

#include <cmath>

#include "kinds.h"
#include "lamp.h"
#include "panel_windows.h"

namespace tarvik::main_view {

// ---- Instrument formulas -----------------------------------------------------------------------

// An inclinometer ball turns about a point above its dial; 0 hangs it straight down.
template <DoubleRecord Slip>
double inclinometer_ball(AircraftState& s) {
  // Slip 0 gives 90, and each unit of slip adds 0.0826. A slip of 100 gives 8.26 + 90 = 98.26, and
  // a slip of -100 gives 81.74. The result is not clamped, so a large slip swings the ball past
  // any stop.
  return at(s, Slip).value * 0.0826 + 90;
}
// An altimeter needle: one turn per 1000, 0 at the top.
template <DoubleRecord Altitude>
double altimeter_needle(AircraftState& s) {
  // 0.36 × 1000 = 360, so 1000 units make one full turn. For example, 250 gives 0 and 1000 gives
  // 270. The angle is not reduced modulo 360, so 2500 gives 810.
  return at(s, Altitude).value * 0.36 - 90;
}
// An attitude indicator's horizon strip moves 4.1 pixels per unit of pitch.
template <DoubleRecord Pitch>
double horizon_strip(AircraftState& s) {
  // A pitch of 10 gives 41 and a pitch of -10 gives -41. Nothing limits the offset, so the strip
  // can move past its picture's edge for large pitch values.
  return at(s, Pitch).value * 4.1;
}
// The compass card turns against the heading.
template <DoubleRecord Heading>
double compass_card(AircraftState& s) {
  // A heading of 90 gives 270 and a heading of 0 gives 360. The fabs only matters above 360: a
  // heading of 370 gives 10, not -10.
  return std::fabs(360 - at(s, Heading).value);
}
// The course pointer turns with the card: the course set plus the heading.
template <DoubleRecord Course, DoubleRecord Heading>
double course_pointer(AircraftState& s) {
  // A course of 30 with a heading of 90 gives 30. A course of 0 with a heading of 0 gives -90. The
  // sum is not wrapped into 0..360.
  return at(s, Course).value + at(s, Heading).value - 90;
}

// ---- Element kinds of these instruments --------------------------------------------------------

namespace instrument_bodies {
// A course indicator's flag: drawn while the flag record is exactly 0; any other
// value draws no frame (the hidden flag is left alone).
template <DoubleRecord Flag>
FLOAT64 flag_picture(AircraftState& s, ELEMENT_HEADER& e) {
  // Brightness is set before the frame is chosen, so it is updated on every call, even when the
  // flag is hidden.
  set_bright_by_lighting(s, e);
  // The shown frame is the current lighting index, so the visible flag follows the cockpit
  // lighting. The test is an exact double comparison: 0.0001 already hides the flag.
  return at(s, Flag).value == 0 ? lighting(s) : -1;
}
}  // namespace instrument_bodies

// Each Flag record gets its own instantiation of the body, wrapped by element_callback into the
// panel's element callback type.
template <DoubleRecord Flag>
inline constexpr PELEMENT_CALLBACK flag_picture =
    element_callback<instrument_bodies::flag_picture<Flag>>;

// The lighting variants of a pressure needle powered by switches[53]: without
// power it rests at 0, still shown.
template <ValueOf Value>
inline constexpr auto pressure_needle_variants =
    powered_lighting_variants<rec::switches(53), 0.0, Value>;

// ---- Instrument elements (rows of four lighting variants) --------------------------------------

// Variometer
inline constexpr auto readings_48_needle = lighting_variants<inclinometer_ball<rec::readings(48)>>;
// value_of passes readings(47) to the needle unchanged. The variometer ball above it goes through
// the inclinometer_ball formula instead.
inline constexpr auto rd_Pri25_needle = lighting_variants<value_of<rec::readings(47)>>;
inline constexpr auto rd_Pri45_needle = lighting_variants<value_of<rec::readings(29)>>;
// Altimeter
inline constexpr auto values_40_drum = lighting_variants<value_of<rec::values(40)>>;
// The altimeter drums read values(40) down to values(34), each passed raw. Any scaling or rolling
// must already be in those records.
inline constexpr auto values_39_drum = lighting_variants<value_of<rec::values(39)>>;
inline constexpr auto values_38_drum = lighting_variants<value_of<rec::values(38)>>;
inline constexpr auto values_37_drum = lighting_variants<value_of<rec::values(37)>>;
inline constexpr auto values_36_drum = lighting_variants<value_of<rec::values(36)>>;
inline constexpr auto values_35_drum = lighting_variants<value_of<rec::values(35)>>;
inline constexpr auto values_34_drum = lighting_variants<value_of<rec::values(34)>>;
// The needle uses the one-turn-per-1000 formula on readings(67). The altimeter tooltip below reads
// the same record.
inline constexpr auto rd_Pri16_2_needle = lighting_variants<altimeter_needle<rec::readings(67)>>;
// Radio altimeter and fuel gauge
inline constexpr auto rd_Pri27_needle = lighting_variants<value_of<rec::readings(65)>>;
// Like the other value_of needles, this one shows readings(64) with no conversion in this file.
inline constexpr auto readings_64_needle = lighting_variants<value_of<rec::readings(64)>>;
inline constexpr auto rd_Pri28_needle = lighting_variants<value_of<rec::readings(63)>>;
// Airspeed
inline constexpr auto rd_Pri16_1_needle = lighting_variants<value_of<rec::readings(27)>>;
// The second airspeed needle reads readings(28), while the tooltip reports readings(27) from the
// first needle.
inline constexpr auto readings_28_needle = lighting_variants<value_of<rec::readings(28)>>;
// HSI
inline constexpr auto readings_62_slider = lighting_variants<value_of<rec::readings(62)>>;
// The HSI sliders show readings(62) and readings(61) raw.
inline constexpr auto readings_61_slider = lighting_variants<value_of<rec::readings(61)>>;
// readings(60) is the course that course_knob_down and course_knob_up change, so this needle
// follows every knob click.
inline constexpr auto rd_Pri18_2_needle = lighting_variants<value_of<rec::readings(60)>>;
// The pointer adds the course, readings(60), to readings(30). The RMI card below also reads
// readings(30), so the card and the course pointer turn together.
inline constexpr auto rd_Pri18_2_course_needle =
    lighting_variants<course_pointer<rec::readings(60), rec::readings(30)>>;
// RMI
inline constexpr auto readings_30_card = lighting_variants<compass_card<rec::readings(30)>>;
// The two RMI needles, readings(59) and readings(58), go through degrees_from_top rather than
// value_of.
inline constexpr auto rd_Pri26_needle = lighting_variants<degrees_from_top<rec::readings(59)>>;
inline constexpr auto readings_58_needle = lighting_variants<degrees_from_top<rec::readings(58)>>;
// The strips show selectors(0) and selectors(1). These are the same records that the selectors_0
// and selectors_1 step areas change and that sel_Pri26_1_img and sel_Pri26_2_img picture.
inline constexpr auto sel_Pri26_1_strip = lighting_variants<value_of<rec::selectors(0)>>;
inline constexpr auto sel_Pri26_2_strip = lighting_variants<value_of<rec::selectors(1)>>;
// Pressure gauges
inline constexpr auto rd_Pri23_needle = pressure_needle_variants<value_of<rec::readings(56)>>;
inline constexpr auto readings_57_needle = pressure_needle_variants<value_of<rec::readings(57)>>;
inline constexpr auto rd_Pri24_2_needle = pressure_needle_variants<value_of<rec::readings(52)>>;
inline constexpr auto rd_Pri24_3_needle = pressure_needle_variants<value_of<rec::readings(53)>>;
inline constexpr auto readings_54_needle = pressure_needle_variants<value_of<rec::readings(54)>>;
inline constexpr auto readings_55_needle = pressure_needle_variants<value_of<rec::readings(55)>>;
// Accelerometer and thermometer
inline constexpr auto readings_50_needle = lighting_variants<value_of<rec::readings(50)>>;
// The accelerometer and thermometer needles are unpowered lighting variants, so they keep showing
// their readings whatever switches(53) holds.
inline constexpr auto readings_49_needle = lighting_variants<value_of<rec::readings(49)>>;
inline constexpr auto rd_Pri19_needle = lighting_variants<value_of<rec::readings(51)>>;
inline constexpr auto rd_Pri24_1_needle = lighting_variants<value_of<rec::readings(46)>>;
// Standby attitude indicator
inline constexpr auto values_30_horizon = lighting_variants<horizon_strip<rec::values(30)>>;
// The standby ball uses the same inclinometer formula as the variometer and main attitude balls,
// but reads readings(44).
inline constexpr auto readings_44_needle = lighting_variants<inclinometer_ball<rec::readings(44)>>;
inline constexpr auto rd_Pri29_needle = lighting_variants<value_of<rec::readings(43)>>;
inline constexpr auto readings_42_needle = lighting_variants<value_of<rec::readings(42)>>;
// Main attitude indicator
inline constexpr auto values_29_horizon = lighting_variants<horizon_strip<rec::values(29)>>;
// The main attitude ball reads readings(41). Its pitch scale is values(29), not the standby
// values(30).
inline constexpr auto readings_41_needle = lighting_variants<inclinometer_ball<rec::readings(41)>>;
inline constexpr auto rd_Pri17_needle = lighting_variants<value_of<rec::readings(40)>>;
inline constexpr auto readings_39_needle = lighting_variants<value_of<rec::readings(39)>>;

// ---- Pictures ----------------------------------------------------------------------------------
inline constexpr auto val_lmp23_img = control_picture<rec::values(33), 2>;
// The two course flags show only while values(32) or values(31) is exactly 0. Otherwise they draw
// no frame.
inline constexpr auto val_Pri18_2_img = flag_picture<rec::values(32)>;
inline constexpr auto val_Pri18_1_img = flag_picture<rec::values(31)>;
// knobs(3) is the record that course_knob steps with wrapping_add on every mouse call, so this
// picture turns while the course changes.
inline constexpr auto knb_Pri18_img = control_picture<rec::knobs(3), 20>;
inline constexpr auto sel_Pri26_1_img = control_picture<rec::selectors(0), 4>;
inline constexpr auto sel_Pri26_2_img = control_picture<rec::selectors(1), 4>;
inline constexpr auto knb_KNB10_img = control_picture<rec::knobs(1), 20>;
// buttons(16) is also driven by btn_KNB09_click and described by btn_KNB09_tip.
inline constexpr auto btn_KNB09_img = control_picture<rec::buttons(16), 2>;
inline constexpr auto knb_Ovc08_img = control_picture<rec::knobs(0), 20>;
inline constexpr auto btn_KNB03_img = control_picture<rec::buttons(15), 2>;
// switches(11) is set by the two spring positions, 1 and 2, defined under Controls.
inline constexpr auto sw_Pri28_img = control_picture<rec::switches(11), 3>;
inline constexpr auto knb_KNB05_img = control_picture<rec::knobs(4), 20>;
inline constexpr auto knb_KNB02_img = control_picture<rec::knobs(2), 20>;
inline constexpr auto btn_Pri19_img = control_picture<rec::buttons(19), 2>;

// ---- Warning lamps (family B) ------------------------------------------------------------------
inline constexpr auto tshw_TBL01_lamp = lamp<rec::tbl_signal(0), rec::tbl_shown(0), lamp_family::B>;
inline constexpr auto tshw_TBL02_lamp = lamp<rec::tbl_signal(1), rec::tbl_shown(1), lamp_family::B>;
inline constexpr auto tshw_TBL03_lamp = lamp<rec::tbl_signal(2), rec::tbl_shown(2), lamp_family::B>;
inline constexpr auto tshw_TBL04_lamp = lamp<rec::tbl_signal(3), rec::tbl_shown(3), lamp_family::B>;
inline constexpr auto tshw_TBL05_lamp = lamp<rec::tbl_signal(4), rec::tbl_shown(4), lamp_family::B>;
inline constexpr auto tshw_TBL06_lamp = lamp<rec::tbl_signal(5), rec::tbl_shown(5), lamp_family::B>;
inline constexpr auto tshw_TBL07_lamp = lamp<rec::tbl_signal(6), rec::tbl_shown(6), lamp_family::B>;
inline constexpr auto tshw_TBL08_lamp = lamp<rec::tbl_signal(7), rec::tbl_shown(7), lamp_family::B>;
inline constexpr auto tshw_TBL09_lamp = lamp<rec::tbl_signal(8), rec::tbl_shown(8), lamp_family::B>;
inline constexpr auto tshw_TBL10_lamp = lamp<rec::tbl_signal(9), rec::tbl_shown(9), lamp_family::B>;
inline constexpr auto tshw_TBL11_lamp =
    lamp<rec::tbl_signal(10), rec::tbl_shown(10), lamp_family::B>;
inline constexpr auto tshw_TBL12_lamp =
    lamp<rec::tbl_signal(11), rec::tbl_shown(11), lamp_family::B>;
inline constexpr auto tshw_TBL13_lamp =
    lamp<rec::tbl_signal(12), rec::tbl_shown(12), lamp_family::B>;
inline constexpr auto tshw_TBL14_lamp =
    lamp<rec::tbl_signal(13), rec::tbl_shown(13), lamp_family::B>;
inline constexpr auto tshw_TBL15_lamp =
    lamp<rec::tbl_signal(14), rec::tbl_shown(14), lamp_family::B>;
inline constexpr auto tshw_TBL16_lamp =
    lamp<rec::tbl_signal(15), rec::tbl_shown(15), lamp_family::B>;
inline constexpr auto tshw_TBL17_lamp =
    lamp<rec::tbl_signal(16), rec::tbl_shown(16), lamp_family::B>;
inline constexpr auto tshw_TBL18_lamp =
    lamp<rec::tbl_signal(17), rec::tbl_shown(17), lamp_family::B>;
inline constexpr auto tshw_TBL19_lamp =
    lamp<rec::tbl_signal(18), rec::tbl_shown(18), lamp_family::B>;
inline constexpr auto tshw_TBL20_lamp =
    lamp<rec::tbl_signal(19), rec::tbl_shown(19), lamp_family::B>;
inline constexpr auto tshw_TBL21_lamp =
    lamp<rec::tbl_signal(20), rec::tbl_shown(20), lamp_family::B>;
// TBL48 to TBL50 use indices 30 to 32. Indices 21 to 29 belong to the left console's lamps.
inline constexpr auto tshw_TBL48_lamp =
    lamp<rec::tbl_signal(30), rec::tbl_shown(30), lamp_family::B>;
inline constexpr auto tshw_TBL49_lamp =
    lamp<rec::tbl_signal(31), rec::tbl_shown(31), lamp_family::B>;
inline constexpr auto tshw_TBL50_lamp =
    lamp<rec::tbl_signal(32), rec::tbl_shown(32), lamp_family::B>;

// ---- Controls ----------------------------------------------------------------------------------

namespace instrument_bodies {
// A course knob half: a left click turns the course by 1, a right click by 10;
// every call, clicks or not, turns the knob's picture by one step.
template <DoubleRecord Course, IntRecord Knob, int Direction>
void course_knob(AircraftState& s, FLAGS32 flags) {
  // Any Direction other than 1 or -1 fails to compile, so the knob picture always moves by exactly
  // one step per call.
  static_assert(Direction == 1 || Direction == -1);
  auto& course = at(s, Course);
  // The left button is tested first, so flags with both single-click bits set give a step of 1.
  // Flags with neither bit give 0.
  const double step = (flags & MOUSE_LEFTSINGLE) != 0    ? 1
                      : (flags & MOUSE_RIGHTSINGLE) != 0 ? 10
                                                         : 0;
  // A call without a single click leaves the course alone, but the knob picture below still steps.
  if (step != 0) {
    // The step is always positive, so Direction alone picks add or subtract at compile time. For
    // example, a right click on the down half subtracts 10.
    if constexpr (Direction > 0) {
      course.add(step);
    } else {
      course.subtract(step);
    }
  }
  auto& knob = at(s, Knob);
  // The picture moves by Direction, not by step, so a right click turning the course by 10 moves
  // the knob by the same single step as a left click.
  knob.value = wrapping_add(knob.value, Direction);
  // The new value is assigned before commit is called, so commit works on the stepped value.
  knob.commit();
}
}  // namespace instrument_bodies

// The variable template turns each Course, Knob and Direction combination into a mouse function
// through mouse_callback.
template <DoubleRecord Course, IntRecord Knob, int Direction>
inline constexpr PMOUSE_FUNCTION course_knob =
    mouse_callback<instrument_bodies::course_knob<Course, Knob, Direction>>;

// The option is flipped through toggle, and its tooltip at the end of the file reads the same
// shared record.
inline constexpr auto indication_option_toggle = toggle<shared::indication_option>;
// These six window toggles also exist under the same names in namespace tarvik in
// flight_instrument_controls.h. The different namespaces keep the two sets apart.
inline constexpr auto toggle_window_10017 = toggle_window<WINDOW_ATTITUDE>;
inline constexpr auto toggle_window_10110 = toggle_window<WINDOW_AIRSPEED>;
inline constexpr auto toggle_window_10010 = toggle_window<WINDOW_ALTIMETER>;
inline constexpr auto toggle_window_10012 = toggle_window<WINDOW_HSI_CAPTAIN>;
inline constexpr auto toggle_window_10018 = toggle_window<WINDOW_VSI>;
inline constexpr auto toggle_window_10011 = toggle_window<WINDOW_RMI>;
// The two spring positions write 1 and 2 into switches(11). Its picture is built with 3 in
// control_picture.
inline constexpr auto sw_Pri28_click_1 = spring_position<rec::switches(11), 1>;
inline constexpr auto sw_Pri28_click_2 = spring_position<rec::switches(11), 2>;
// Each push button drives its own buttons record. The pictures above read buttons(16) and
// buttons(19), and buttons(15) as well.
inline constexpr auto btn_Pri28_1_click = push_button<rec::buttons(17)>;
inline constexpr auto btn_Pri28_2_click = push_button<rec::buttons(18)>;
inline constexpr auto btn_Pri20_click = push_button<rec::buttons(13)>;
inline constexpr auto btn_Pri22_click = push_button<rec::buttons(14)>;
inline constexpr auto btn_Pri19_click = push_button<rec::buttons(19)>;
inline constexpr auto btn_KNB03_click = push_button<rec::buttons(15)>;
inline constexpr auto btn_KNB09_click = push_button<rec::buttons(16)>;
// The down areas step by -1 and the up areas by +1, one step per call.
inline constexpr auto selectors_0_down = step_area<rec::selectors(0), -1>;
inline constexpr auto selectors_0_up = step_area<rec::selectors(0), +1>;
inline constexpr auto selectors_1_down = step_area<rec::selectors(1), -1>;
inline constexpr auto selectors_1_up = step_area<rec::selectors(1), +1>;
inline constexpr auto knobs_0_down = step_area<rec::knobs(0), -1>;
inline constexpr auto knobs_0_up = step_area<rec::knobs(0), +1>;
// knobs(1) and knobs(2) are pictured by knb_KNB10_img and knb_KNB02_img.
inline constexpr auto knobs_1_down = step_area<rec::knobs(1), -1>;
inline constexpr auto knobs_1_up = step_area<rec::knobs(1), +1>;
inline constexpr auto knobs_2_down = step_area<rec::knobs(2), -1>;
inline constexpr auto knobs_2_up = step_area<rec::knobs(2), +1>;
// Both halves bind the course record readings(60) to the knob picture record knobs(3). Only
// Direction differs between them.
inline constexpr auto course_knob_down = course_knob<rec::readings(60), rec::knobs(3), -1>;
inline constexpr auto course_knob_up = course_knob<rec::readings(60), rec::knobs(3), +1>;
inline constexpr auto knobs_4_down = step_area<rec::knobs(4), -1>;
inline constexpr auto knobs_4_up = step_area<rec::knobs(4), +1>;

// ---- Tooltip texts -----------------------------------------------------------------------------
inline constexpr auto sw_Pri28_tip = text_tip<rec::switches(11)>;
inline constexpr auto btn_Pri28_1_tip = text_tip<rec::buttons(17)>;
inline constexpr auto btn_Pri28_2_tip = text_tip<rec::buttons(18)>;
inline constexpr auto btn_Pri20_tip = text_tip<rec::buttons(13)>;
inline constexpr auto btn_Pri22_tip = text_tip<rec::buttons(14)>;
inline constexpr auto btn_Pri40_tip = text_tip<rec::buttons(12)>;
inline constexpr auto btn_Pri19_tip = text_tip<rec::buttons(19)>;
inline constexpr auto btn_KNB03_tip = text_tip<rec::buttons(15)>;
inline constexpr auto btn_KNB09_tip = text_tip<rec::buttons(16)>;
inline constexpr auto sel_Pri26_1_tip = text_tip<rec::selectors(0)>;
inline constexpr auto sel_Pri26_2_tip = text_tip<rec::selectors(1)>;
inline constexpr auto knb_Ovc08_tip = text_tip<rec::knobs(0)>;
inline constexpr auto knb_KNB10_tip = text_tip<rec::knobs(1)>;
inline constexpr auto knb_KNB02_tip = text_tip<rec::knobs(2)>;
inline constexpr auto knb_Pri18_tip = text_tip<rec::knobs(3)>;
inline constexpr auto knb_KNB05_tip = text_tip<rec::knobs(4)>;
inline constexpr auto tsig_TBL01_tip = text_tip<rec::tbl_signal(0)>;
inline constexpr auto tsig_TBL02_tip = text_tip<rec::tbl_signal(1)>;
inline constexpr auto tsig_TBL03_tip = text_tip<rec::tbl_signal(2)>;
inline constexpr auto tsig_TBL04_tip = text_tip<rec::tbl_signal(3)>;
inline constexpr auto tsig_TBL05_tip = text_tip<rec::tbl_signal(4)>;
inline constexpr auto tsig_TBL06_tip = text_tip<rec::tbl_signal(5)>;
inline constexpr auto tsig_TBL07_tip = text_tip<rec::tbl_signal(6)>;
inline constexpr auto tsig_TBL08_tip = text_tip<rec::tbl_signal(7)>;
inline constexpr auto tbl_signal_50_tip = text_tip<rec::tbl_signal(50)>;
inline constexpr auto tsig_TBL10_tip = text_tip<rec::tbl_signal(9)>;
inline constexpr auto tsig_TBL11_tip = text_tip<rec::tbl_signal(10)>;
inline constexpr auto tsig_TBL12_tip = text_tip<rec::tbl_signal(11)>;
inline constexpr auto tsig_TBL13_tip = text_tip<rec::tbl_signal(12)>;
inline constexpr auto tsig_TBL14_tip = text_tip<rec::tbl_signal(13)>;
inline constexpr auto tsig_TBL15_tip = text_tip<rec::tbl_signal(14)>;
inline constexpr auto tsig_TBL16_tip = text_tip<rec::tbl_signal(15)>;
inline constexpr auto tsig_TBL17_tip = text_tip<rec::tbl_signal(16)>;
inline constexpr auto tsig_TBL18_tip = text_tip<rec::tbl_signal(17)>;
inline constexpr auto tsig_TBL19_tip = text_tip<rec::tbl_signal(18)>;
inline constexpr auto tsig_TBL20_tip = text_tip<rec::tbl_signal(19)>;
inline constexpr auto tsig_TBL21_tip = text_tip<rec::tbl_signal(20)>;
// These tooltips use the same indices 30 to 32 as the TBL48 to TBL50 lamps.
inline constexpr auto tsig_TBL48_tip = text_tip<rec::tbl_signal(30)>;
inline constexpr auto tsig_TBL49_tip = text_tip<rec::tbl_signal(31)>;
inline constexpr auto tsig_TBL50_tip = text_tip<rec::tbl_signal(32)>;
inline constexpr auto rd_Pri17_tip = text_tip<rec::readings(40)>;
inline constexpr auto rd_Pri29_tip = text_tip<rec::readings(43)>;
inline constexpr auto rd_Pri16_1_tip = text_tip<rec::readings(27)>;
inline constexpr auto rd_Pri16_2_tip = text_tip<rec::readings(67)>;
inline constexpr auto rd_Pri18_2_tip = text_tip<rec::readings(60)>;
inline constexpr auto rd_Pri25_tip = text_tip<rec::readings(47)>;
inline constexpr auto rd_Pri27_tip = text_tip<rec::readings(65)>;
inline constexpr auto rd_Pri26_tip = text_tip<rec::readings(59)>;
inline constexpr auto rd_Pri28_tip = text_tip<rec::readings(63)>;
inline constexpr auto rd_Pri19_tip = text_tip<rec::readings(51)>;
inline constexpr auto rd_Pri23_tip = text_tip<rec::readings(56)>;
inline constexpr auto rd_Pri24_2_tip = text_tip<rec::readings(52)>;
inline constexpr auto readings_54_tip = text_tip<rec::readings(54)>;
inline constexpr auto rd_Pri24_1_tip = text_tip<rec::readings(46)>;
inline constexpr auto indication_option_tip = text_tip<shared::indication_option>;

}  // namespace tarvik::main_view
