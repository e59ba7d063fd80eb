// The overhead panel's radio control panels: COM1 and COM2, whose knobs tune the
// host's radios through key events while the drums show what the systems module
// writes, and ADF-1 and ADF-2, whose mode selector, dials and knobs write
// selector records. A panel's pictures follow its radio's power condition. The
// virtual cockpit's overhead console drives the same records and sends the same
// events.
#pragma once

#include "kinds.h"

namespace tarvik::overhead_view {

// ---- Power conditions, written by the systems module ------------------------------------------
inline constexpr IntRecord cond_Ovc04 = rec::conditions(4);  // COM1
inline constexpr IntRecord cond_Ovc05 = rec::conditions(5);  // COM2
inline constexpr IntRecord cond_Ovc08 = rec::conditions(6);  // ADF-1
inline constexpr IntRecord cond_Ovc09 = rec::conditions(7);  // ADF-2

// ---- COM records (COM1 / COM2)
// --------------------------------------------------------------------
inline constexpr DoubleRecord val_Ovc04_1 = rec::values(101);  // MHz drum 0..17: 118 to 135
inline constexpr DoubleRecord val_Ovc05_1 = rec::values(102);
inline constexpr DoubleRecord val_Ovc04_2 = rec::values(103);  // 100 kHz drum 0..9
inline constexpr DoubleRecord val_Ovc05_2 = rec::values(104);
inline constexpr DoubleRecord val_Ovc04_3 = rec::values(105);  // 25 kHz drum 0..3
inline constexpr DoubleRecord val_Ovc05_3 = rec::values(106);
// The knobs' pictures only: the frequency lives in the host.
inline constexpr IntRecord stp_Ovc04_1 = rec::steppers(6);   // COM1 right (kHz) knob
inline constexpr IntRecord stp_Ovc04_2 = rec::steppers(7);   // COM1 left (MHz) knob
inline constexpr IntRecord stp_Ovc05_1 = rec::steppers(4);   // COM2 right knob
inline constexpr IntRecord stp_Ovc05_2 = rec::steppers(5);   // COM2 left knob
inline constexpr IntRecord sw_P5_014A = rec::switches(100);  // power switches
inline constexpr IntRecord sw_P5_015A = rec::switches(101);

// ---- ADF records (ADF-1 / ADF-2)
// ------------------------------------------------------------------
inline constexpr IntRecord sel_Ovc08_1 = rec::selectors(7);  // mode selector, 4 positions
inline constexpr IntRecord sel_Ovc09_1 = rec::selectors(8);
inline constexpr IntRecord sel_Ovc10b_1 = rec::selectors(9);  // large dials, 12 positions
inline constexpr IntRecord sel_Ovc12b_1 = rec::selectors(10);
inline constexpr IntRecord sel_Ovc11b_1 = rec::selectors(11);
inline constexpr IntRecord sel_Ovc13b_1 = rec::selectors(12);
// Digit rings, 10 positions, each turned by a knob beside it.
inline constexpr IntRecord sel_Ovc10b_2 = rec::selectors(13);
inline constexpr IntRecord sel_Ovc12b_2 = rec::selectors(14);
inline constexpr IntRecord sel_Ovc11b_2 = rec::selectors(15);
inline constexpr IntRecord sel_Ovc13b_2 = rec::selectors(16);
inline constexpr IntRecord sel_Ovc10b_3 = rec::selectors(17);
inline constexpr IntRecord sel_Ovc12b_3 = rec::selectors(18);
inline constexpr IntRecord sel_Ovc11b_3 = rec::selectors(19);
inline constexpr IntRecord sel_Ovc13b_3 = rec::selectors(20);
// Their knobs: pointer knobs, then small knobs.
inline constexpr IntRecord sel_Ovc08_6 = rec::selectors(21);
inline constexpr IntRecord sel_Ovc09_6 = rec::selectors(22);
inline constexpr IntRecord sel_Ovc08_7 = rec::selectors(23);
inline constexpr IntRecord sel_Ovc09_7 = rec::selectors(24);
inline constexpr DoubleRecord rd_Ovc08 = rec::readings(101);  // tuning meters, 0..200000
inline constexpr DoubleRecord rd_Ovc09 = rec::readings(102);

// ---- Pictures
// --------------------------------------------------------------------------------------
namespace radio_bodies {
constexpr double no_position(AircraftState&) { return 0; }
// A panel marking: one frame, lit by the lighting level.
inline FLOAT64 marking(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  return 0;
}
// The panel's glow and the tuning meter's lit face: frame = lighting level while
// the radio has power, else no frame (the hidden flag is left as it is).
template <IntRecord Power>
FLOAT64 glow(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  if (at(s, Power).value == 0) return -1;
  e.image_flags &= ~IMAGE_HIDDEN;
  return lighting(s);
}
}  // namespace radio_bodies

// A control picture of the lit set (drawn while powered) or the unlit set
// (drawn while not): frame = lighting x N + the record's value.
template <IntRecord Power, auto Record, int N>
inline constexpr auto lit_set_picture =
    power_pair_picture<Power, PowerSet::lit, kind_bodies::control_picture<value_of<Record>, N>>;
template <IntRecord Power, auto Record, int N>
inline constexpr auto unlit_set_picture =
    power_pair_picture<Power, PowerSet::unlit, kind_bodies::control_picture<value_of<Record>, N>>;
// A four-frame layer of either set: frame = lighting level.
template <IntRecord Power>
inline constexpr auto lit_set_layer =
    power_pair_picture<Power, PowerSet::lit,
                       kind_bodies::control_picture<radio_bodies::no_position, 1>>;
template <IntRecord Power>
inline constexpr auto unlit_set_layer =
    power_pair_picture<Power, PowerSet::unlit,
                       kind_bodies::control_picture<radio_bodies::no_position, 1>>;
template <IntRecord Power>
inline constexpr auto lit_set_marking =
    power_pair_picture<Power, PowerSet::lit, radio_bodies::marking>;
template <IntRecord Power>
inline constexpr auto glow_while_powered = element_callback<radio_bodies::glow<Power>>;

// The tuning meters' needles: without power the shown variant rests at the
// scale's first point.
inline constexpr auto rd_Ovc08_needle =
    powered_lighting_variants<cond_Ovc08, 0.0, value_of<rd_Ovc08>>;
inline constexpr auto rd_Ovc09_needle =
    powered_lighting_variants<cond_Ovc09, 0.0, value_of<rd_Ovc09>>;

// ---- COM knobs: one stepper step and one host key event per click -------------------------------
inline constexpr ID KEY_COM1_LEFT_KNOB_DOWN = 65636;
inline constexpr ID KEY_COM1_LEFT_KNOB_UP = 65637;
inline constexpr ID KEY_COM1_RIGHT_KNOB_DOWN = 65638;
inline constexpr ID KEY_COM1_RIGHT_KNOB_UP = 65639;
inline constexpr ID KEY_COM2_LEFT_KNOB_DOWN = 66436;
inline constexpr ID KEY_COM2_LEFT_KNOB_UP = 66437;
inline constexpr ID KEY_COM2_RIGHT_KNOB_DOWN = 66438;
inline constexpr ID KEY_COM2_RIGHT_KNOB_UP = 66440;  // the host's event; 66439 is another

// Which comes first in a click; nothing reads the stepper in between.
enum class KnobOrder { step_then_send, send_then_step };

namespace radio_bodies {
// Sent whatever the radio's power and the stepper's limits: the host decides
// what the event does, the stepper only turns the knob's picture.
template <IntRecord Stepper, int Delta, ID Event, KnobOrder Order>
void com_knob_event(AircraftState& s, FLAGS32 flags) {
  if constexpr (Order == KnobOrder::step_then_send)
    kind_bodies::step_area<Stepper, Delta>(s, flags);
  trigger_key_event(Event, 0);
  if constexpr (Order == KnobOrder::send_then_step)
    kind_bodies::step_area<Stepper, Delta>(s, flags);
}
}  // namespace radio_bodies

template <IntRecord Stepper, int Delta, ID Event, KnobOrder Order>
inline constexpr PMOUSE_FUNCTION com_knob_event =
    mouse_callback<radio_bodies::com_knob_event<Stepper, Delta, Event, Order>>;

inline constexpr auto com1_left_knob_down =
    com_knob_event<stp_Ovc04_2, -1, KEY_COM1_LEFT_KNOB_DOWN, KnobOrder::step_then_send>;
inline constexpr auto com1_left_knob_up =
    com_knob_event<stp_Ovc04_2, +1, KEY_COM1_LEFT_KNOB_UP, KnobOrder::step_then_send>;
inline constexpr auto com1_right_knob_down =
    com_knob_event<stp_Ovc04_1, -1, KEY_COM1_RIGHT_KNOB_DOWN, KnobOrder::send_then_step>;
inline constexpr auto com1_right_knob_up =
    com_knob_event<stp_Ovc04_1, +1, KEY_COM1_RIGHT_KNOB_UP, KnobOrder::send_then_step>;
inline constexpr auto com2_left_knob_down =
    com_knob_event<stp_Ovc05_2, -1, KEY_COM2_LEFT_KNOB_DOWN, KnobOrder::send_then_step>;
inline constexpr auto com2_left_knob_up =
    com_knob_event<stp_Ovc05_2, +1, KEY_COM2_LEFT_KNOB_UP, KnobOrder::send_then_step>;
inline constexpr auto com2_right_knob_down =
    com_knob_event<stp_Ovc05_1, -1, KEY_COM2_RIGHT_KNOB_DOWN, KnobOrder::send_then_step>;
inline constexpr auto com2_right_knob_up =
    com_knob_event<stp_Ovc05_1, +1, KEY_COM2_RIGHT_KNOB_UP, KnobOrder::send_then_step>;

inline constexpr auto sw_P5_014A_click = toggle<sw_P5_014A>;
inline constexpr auto sw_P5_015A_click = toggle<sw_P5_015A>;

// ---- ADF knobs: selector steps, limits and wrapping from each record
// ------------------------------
namespace radio_bodies {
// A knob turns its digit ring: the ring steps first, then the knob, each
// committed on its own, so that each stops or wraps at its own limits.
template <IntRecord Ring, IntRecord Knob, int Delta>
void ring_knob_step(AircraftState& s, FLAGS32 flags) {
  kind_bodies::step_area<Ring, Delta>(s, flags);
  kind_bodies::step_area<Knob, Delta>(s, flags);
}
}  // namespace radio_bodies

template <IntRecord Ring, IntRecord Knob, int Delta>
inline constexpr PMOUSE_FUNCTION ring_knob_step =
    mouse_callback<radio_bodies::ring_knob_step<Ring, Knob, Delta>>;

// ADF-1
inline constexpr auto sel_Ovc08_1_down = step_area<sel_Ovc08_1, -1>;
inline constexpr auto sel_Ovc08_1_up = step_area<sel_Ovc08_1, +1>;
inline constexpr auto sel_Ovc10b_1_down = step_area<sel_Ovc10b_1, -1>;
inline constexpr auto sel_Ovc10b_1_up = step_area<sel_Ovc10b_1, +1>;
inline constexpr auto sel_Ovc11b_1_down = step_area<sel_Ovc11b_1, -1>;
inline constexpr auto sel_Ovc11b_1_up = step_area<sel_Ovc11b_1, +1>;
inline constexpr auto sel_Ovc08_6_down = ring_knob_step<sel_Ovc10b_2, sel_Ovc08_6, -1>;
inline constexpr auto sel_Ovc08_6_up = ring_knob_step<sel_Ovc10b_2, sel_Ovc08_6, +1>;
inline constexpr auto sel_Ovc08_7_down = ring_knob_step<sel_Ovc11b_2, sel_Ovc08_7, -1>;
inline constexpr auto sel_Ovc08_7_up = ring_knob_step<sel_Ovc11b_2, sel_Ovc08_7, +1>;
inline constexpr auto selectors_25_down = ring_knob_step<sel_Ovc10b_3, rec::selectors(25), -1>;
inline constexpr auto selectors_25_up = ring_knob_step<sel_Ovc10b_3, rec::selectors(25), +1>;
inline constexpr auto selectors_27_down = ring_knob_step<sel_Ovc11b_3, rec::selectors(27), -1>;
inline constexpr auto selectors_27_up = ring_knob_step<sel_Ovc11b_3, rec::selectors(27), +1>;
// ADF-2
inline constexpr auto sel_Ovc09_1_down = step_area<sel_Ovc09_1, -1>;
inline constexpr auto sel_Ovc09_1_up = step_area<sel_Ovc09_1, +1>;
inline constexpr auto sel_Ovc12b_1_down = step_area<sel_Ovc12b_1, -1>;
inline constexpr auto sel_Ovc12b_1_up = step_area<sel_Ovc12b_1, +1>;
inline constexpr auto sel_Ovc13b_1_down = step_area<sel_Ovc13b_1, -1>;
inline constexpr auto sel_Ovc13b_1_up = step_area<sel_Ovc13b_1, +1>;
inline constexpr auto sel_Ovc09_6_down = ring_knob_step<sel_Ovc12b_2, sel_Ovc09_6, -1>;
inline constexpr auto sel_Ovc09_6_up = ring_knob_step<sel_Ovc12b_2, sel_Ovc09_6, +1>;
inline constexpr auto sel_Ovc09_7_down = ring_knob_step<sel_Ovc13b_2, sel_Ovc09_7, -1>;
inline constexpr auto sel_Ovc09_7_up = ring_knob_step<sel_Ovc13b_2, sel_Ovc09_7, +1>;
inline constexpr auto selectors_26_down = ring_knob_step<sel_Ovc12b_3, rec::selectors(26), -1>;
inline constexpr auto selectors_26_up = ring_knob_step<sel_Ovc12b_3, rec::selectors(26), +1>;
inline constexpr auto selectors_28_down = ring_knob_step<sel_Ovc13b_3, rec::selectors(28), -1>;
inline constexpr auto selectors_28_up = ring_knob_step<sel_Ovc13b_3, rec::selectors(28), +1>;

// ---- Tooltip texts ----------------------------------------------------------------------------
inline constexpr auto switches_87_tip = text_tip<rec::switches(87)>;
inline constexpr auto switches_88_tip = text_tip<rec::switches(88)>;
inline constexpr auto stp_Ovc04_1_tip = text_tip<stp_Ovc04_1>;
inline constexpr auto stp_Ovc04_2_tip = text_tip<stp_Ovc04_2>;
inline constexpr auto stp_Ovc05_1_tip = text_tip<stp_Ovc05_1>;
inline constexpr auto stp_Ovc05_2_tip = text_tip<stp_Ovc05_2>;
inline constexpr auto sw_P5_014A_tip = text_tip<sw_P5_014A>;
inline constexpr auto sw_P5_015A_tip = text_tip<sw_P5_015A>;
inline constexpr auto switches_102_tip = text_tip<rec::switches(102)>;
inline constexpr auto switches_103_tip = text_tip<rec::switches(103)>;
inline constexpr auto switches_104_tip = text_tip<rec::switches(104)>;
inline constexpr auto switches_105_tip = text_tip<rec::switches(105)>;
inline constexpr auto sel_Ovc08_1_tip = text_tip<sel_Ovc08_1>;
inline constexpr auto sel_Ovc09_1_tip = text_tip<sel_Ovc09_1>;
inline constexpr auto sel_Ovc10b_1_tip = text_tip<sel_Ovc10b_1>;
inline constexpr auto sel_Ovc12b_1_tip = text_tip<sel_Ovc12b_1>;
inline constexpr auto sel_Ovc11b_1_tip = text_tip<sel_Ovc11b_1>;
inline constexpr auto sel_Ovc13b_1_tip = text_tip<sel_Ovc13b_1>;
inline constexpr auto sel_Ovc08_6_tip = text_tip<sel_Ovc08_6>;
inline constexpr auto sel_Ovc09_6_tip = text_tip<sel_Ovc09_6>;
inline constexpr auto sel_Ovc08_7_tip = text_tip<sel_Ovc08_7>;
inline constexpr auto sel_Ovc09_7_tip = text_tip<sel_Ovc09_7>;
inline constexpr auto selectors_25_tip = text_tip<rec::selectors(25)>;
inline constexpr auto selectors_26_tip = text_tip<rec::selectors(26)>;
inline constexpr auto selectors_27_tip = text_tip<rec::selectors(27)>;
inline constexpr auto selectors_28_tip = text_tip<rec::selectors(28)>;
inline constexpr auto rd_Ovc08_tip = text_tip<rd_Ovc08>;
inline constexpr auto rd_Ovc09_tip = text_tip<rd_Ovc09>;

}  // namespace tarvik::overhead_view
