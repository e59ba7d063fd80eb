// tarvik_vc5's gauges with controls: the switch groups Ovc01 and Ovc02, the COM
// panels Ovc04 and Ovc05, the ADF panels Ovc08 and Ovc09 and the ADF frequency
// faces Ovc10b to Ovc13b. They drive the records of the 2D overhead view with
// its callbacks; the faces also publish their dials in named host variables for
// the 3D model. Every picture here is lit by its artwork alone: none sets the
// bright flag.
//
// Bitmaps: Ovc01 and Ovc02 from 61001, the COM panels from 61101 and 62101, the
// ADF panels from 63001 and 64001, the faces from 65001, 65201, 65401, 65601.
#pragma once

#include <array>

#include "gauge_table.h"
#include "named_variable.h"
#include "overhead_lights.h"
#include "radio_panels.h"
#include "texture_gauges.h"

namespace tarvik::vc::overhead_console {

// The overhead view's records and callbacks, by their own names.
using namespace tarvik::overhead_view;

// ---- Pictures ----------------------------------------------------------------------------------

namespace console_bodies {
// A control picture lit by its artwork: frame = lighting level x N + position.
template <ValueOf Position, int N>
FLOAT64 artwork_picture(AircraftState& s, ELEMENT_HEADER&) {
  return lighting(s) * N + Position(s);
}

// A needle of one lighting level and one power set: shown only while both
// match, else hidden at 0.
template <int K, IntRecord Power, PowerSet Set, ValueOf Value>
FLOAT64 power_set_needle(AircraftState& s, ELEMENT_HEADER& e) {
  if (lighting(s) != K || (at(s, Power).value != 0) != (Set == PowerSet::lit)) {
    e.image_flags |= IMAGE_HIDDEN;
    return 0;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  return Value(s);
}
}  // namespace console_bodies

// A drum or dial always shown: frame = lighting level x N + the record's value.
template <auto Record, int N>
inline constexpr PELEMENT_CALLBACK drum =
    element_callback<console_bodies::artwork_picture<value_of<Record>, N>>;

// One picture in a radio's two sets, {drawn while the radio is off, drawn while
// on}, for icon_pair.
template <IntRecord Power, ElementBody Picture>
inline constexpr std::array<PELEMENT_CALLBACK, 2> power_sets = {
    power_pair_picture<Power, PowerSet::unlit, Picture>,
    power_pair_picture<Power, PowerSet::lit, Picture>};
template <IntRecord Power, auto Record, int N>
inline constexpr auto power_set_drum =
    power_sets<Power, console_bodies::artwork_picture<value_of<Record>, N>>;
// International lettering of either set.
template <IntRecord Power>
inline constexpr auto power_set_label =
    power_sets<Power, kind_bodies::language_layer<Lettering::international, Brightness::untouched>>;

// Four frames by lighting level, drawn only while the radio is on.
template <IntRecord Power>
inline constexpr PELEMENT_CALLBACK lit_while_on =
    power_pair_picture<Power, PowerSet::lit,
                       console_bodies::artwork_picture<radio_bodies::no_position, 1>>;
// Lettering drawn only in one power set: Russian while on, international while
// off or while on.
template <IntRecord Power>
inline constexpr PELEMENT_CALLBACK russian_label_while_on =
    power_pair_picture<Power, PowerSet::lit,
                       kind_bodies::language_layer<Lettering::russian, Brightness::untouched>>;
template <IntRecord Power, PowerSet Set>
inline constexpr PELEMENT_CALLBACK international_label = power_pair_picture<
    Power, Set, kind_bodies::language_layer<Lettering::international, Brightness::untouched>>;

// A tuning needle's four lighting variants in one power set.
template <IntRecord Power, PowerSet Set, ValueOf Value>
inline constexpr std::array<PELEMENT_CALLBACK, 4> power_set_needles = {
    element_callback<console_bodies::power_set_needle<0, Power, Set, Value>>,
    element_callback<console_bodies::power_set_needle<1, Power, Set, Value>>,
    element_callback<console_bodies::power_set_needle<2, Power, Set, Value>>,
    element_callback<console_bodies::power_set_needle<3, Power, Set, Value>>};

// A lit texture drawn as a gauge's first elements, and a label overlay on it.
constexpr ElementRows<2> lit_texture_picture(ID bitmap) {
  return {background(bitmap), icon(bitmap, {0, 0}, 4, lighting_frame_cb)};
}
constexpr ELEMENT_HEADER label_overlay(ID bitmap, PIXPOINT at = {0, 0}) {
  return icon(bitmap, at, 4, indication_overlay_cb);
}

// ---- Controls ----------------------------------------------------------------------------------

namespace console_bodies {
// The fire switches as the virtual cockpit works them: a switch at 2 or 3 goes
// to 1, at any other position to 3.
template <IntRecord Switch>
void fire_switch_click(AircraftState& s, FLAGS32) {
  IntControl& r = at(s, Switch);
  r.value = r.value == 2 || r.value == 3 ? 1 : 3;
  r.commit();
}
}  // namespace console_bodies

template <IntRecord Switch>
inline constexpr PMOUSE_FUNCTION fire_switch_click =
    mouse_callback<console_bodies::fire_switch_click<Switch>>;

// A COM knob: the left button steps the knob's picture down and sends the
// down event, the right button steps up and sends the up event.
template <IntRecord Stepper, ID Down, ID Up>
inline constexpr PMOUSE_FUNCTION com_knob =
    by_button<radio_bodies::com_knob_event<Stepper, -1, Down, KnobOrder::step_then_send>,
              radio_bodies::com_knob_event<Stepper, +1, Up, KnobOrder::step_then_send>>;

// An ADF knob and the digit ring it turns: left one step down, right one up.
template <IntRecord Ring, IntRecord Knob>
inline constexpr PMOUSE_FUNCTION adf_knob = by_button<radio_bodies::ring_knob_step<Ring, Knob, -1>,
                                                      radio_bodies::ring_knob_step<Ring, Knob, +1>>;

// ---- Ovc01 and Ovc02: lit textures with switch areas ------------------------------------------

// clang-format off
inline constexpr auto Ovc01_tip = tooltip_table(
    sw_Ovc01_1_tip, sw_Ovc01_2_tip, sw_P5_005A_tip, sw_P5_006A_tip, sw_P5_007A_tip);

inline constexpr auto Ovc01_mouse = mouse_list(
    group({0, 0, 79, 90}, Ovc01_tip(1), area(kClick, kHand, sw_Ovc01_1_set_2)),
    group({0, 90, 79, 65}, Ovc01_tip(1), area(kClick, kHand, sw_Ovc01_1_set_0)),
    group({0, 155, 79, 40}, Ovc01_tip(1), area(kClick, kHand, sw_Ovc01_1_set_1)),
    group({80, 0, 60, 90}, Ovc01_tip(2), area(kClick, kHand, sw_Ovc01_2_set_2)),
    group({80, 90, 60, 65}, Ovc01_tip(2), area(kClick, kHand, sw_Ovc01_2_set_0)),
    group({80, 155, 60, 40}, Ovc01_tip(2), area(kClick, kHand, sw_Ovc01_2_set_1)),
    group({140, 0, 55, 195}, Ovc01_tip(3), area(kClick, kHand, sw_P5_005A_click)),
    group({195, 0, 60, 195}, Ovc01_tip(4), area(kClick, kHand, sw_P5_006A_click)),
    group({255, 0, 80, 195}, Ovc01_tip(5), area(kClick, kHand, sw_P5_007A_click)));

inline constexpr auto Ovc02_tip = tooltip_table(sw_Ovc02_1_tip, sw_Ovc02_2_tip, sw_Ovc02_3_tip);

inline constexpr auto Ovc02_mouse = mouse_list(
    group({0, 0, 60, 138}, Ovc02_tip(1), area(kClick, kHand, fire_switch_click<sw_Ovc02_1>)),
    group({60, 0, 55, 138}, Ovc02_tip(2), area(kClick, kHand, fire_switch_click<sw_Ovc02_2>)),
    group({115, 0, 53, 138}, Ovc02_tip(3), area(kClick, kHand, fire_switch_click<sw_Ovc02_3>)));

// Ovc01's four overlays letter its columns of switches.
inline constexpr TextureRow overhead_switch_rows[] = {
    lit_texture("Ovc01", 61001, 336,
                {label(61005), label(61009, {80, 0}), label(61013, {140, 0}),
                 label(61017, {255, 0})}).with(Ovc01_mouse.data()),
    lit_texture("Ovc02", 61021, 169, {label(61025, {7, 0})}).with(Ovc02_mouse.data()),
};
// clang-format on

extern TextureGauges<overhead_switch_rows> overhead_switch_gauges;

// ---- Gauges with elements of their own ---------------------------------------------------------

extern GAUGEHDR Ovc04_header;
extern GAUGEHDR Ovc05_header;
extern GAUGEHDR Ovc08_header;
extern GAUGEHDR Ovc09_header;
extern GAUGEHDR Ovc10b_header;
extern GAUGEHDR Ovc11b_header;
extern GAUGEHDR Ovc12b_header;
extern GAUGEHDR Ovc13b_header;

}  // namespace tarvik::vc::overhead_console
