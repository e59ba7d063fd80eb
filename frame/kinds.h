// The callback kinds every gauge is built from. The host's callbacks carry no
// user data, so each kind is a template over its records and constants, and a
// gauge names an instance: `constexpr auto sw_P0_008A_click = toggle<rec::switches(9)>;`.
//
// Every callback reaches the block through one of the three adapters below, the
// only place that looks at whether the module found a block: without one, every
// element with a callback is hidden, every mouse area does nothing and every
// tooltip is empty.
#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

#include "aircraft_state.h"
#include "conversions.h"
#include "gauges.h"
#include "module.h"

namespace tarvik {

// ---- Adapters -----------------------------------------------------------------------

using ElementBody = FLOAT64 (*)(AircraftState&, ELEMENT_HEADER&);
using MouseBody = void (*)(AircraftState&, FLAGS32 mouse_flags);

template <ElementBody Body>
FLOAT64 FSAPI element_callback(PELEMENT_HEADER element) {
  AircraftState* state = aircraft_state;
  if (state == nullptr) {
    element->image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  return Body(*state, *element);
}

template <MouseBody Body>
BOOL FSAPI mouse_callback(PPIXPOINT /*point*/, FLAGS32 mouse_flags) {
  if (AircraftState* state = aircraft_state) Body(*state, mouse_flags);
  return 1;
}

// `<record>_tip`: the address of the record's text, which the systems module writes.
template <auto Record>
PCSTRINGZ FSAPI text_tip(FLOAT64, ID, PCSTRINGZ, MODULE_VAR*, PGAUGEHDR) {
  AircraftState* state = aircraft_state;
  return state == nullptr ? "" : at(*state, Record).text;
}

// A text fixed in the gauge's table, as a template argument.
template <std::size_t N>
struct FixedText {
  char text[N];
  constexpr FixedText(const char (&fixed)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = fixed[i];
  }
};

// A tooltip argument whose text is fixed; empty like every tooltip without a block.
template <FixedText Text>
PCSTRINGZ FSAPI fixed_tip(FLOAT64, ID, PCSTRINGZ, MODULE_VAR*, PGAUGEHDR) {
  return aircraft_state == nullptr ? "" : Text.text;
}

// ---- Display helpers -------------------------------------------------------------------

inline double lighting(const AircraftState& s) { return s.values[2].value; }

// Bright (self-lit) drawing whenever the panel lights are on, unless inhibited.
void set_bright_by_lighting(ELEMENT_HEADER& element, int level);
inline void set_bright_by_lighting(AircraftState& s, ELEMENT_HEADER& element) {
  set_bright_by_lighting(element, truncate_to_int(lighting(s)));
}
// Shows the element only while k equals v exactly.
bool show_if_equal(ELEMENT_HEADER& element, int k, double v);
// Every background's lit picture: frame = lighting level.
FLOAT64 FSAPI lit_background_cb(PELEMENT_HEADER element);
// Writes `text` into a text element's buffer, cut to the characters it shows.
void write_text(ELEMENT_HEADER& element, const char* text);

// ---- Values shown by elements -------------------------------------------------------------

using ValueOf = double (*)(AircraftState&);

// The record's value, as most elements show it.
template <auto Record>
double value_of(AircraftState& s) {
  return at(s, Record).value;
}

// A needle without a scale turns clockwise from 3 o'clock by its value in
// degrees; this puts a record's 0 at 12 o'clock.
template <auto Record>
double degrees_from_top(AircraftState& s) {
  return at(s, Record).value - 90;
}

// ---- Element kinds -------------------------------------------------------------------------

namespace kind_bodies {
template <int K, ValueOf Value>
FLOAT64 lighting_variant(AircraftState& s, ELEMENT_HEADER& e) {
  if (lighting(s) != K) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  set_bright_by_lighting(s, e);
  return Value(s);
}

template <int K, ValueOf Value>
FLOAT64 lighting_variant_shown_if_equal(AircraftState& s, ELEMENT_HEADER& e) {
  if (!show_if_equal(e, K, lighting(s))) return 0;
  set_bright_by_lighting(s, e);
  return Value(s);
}

template <int K, IntRecord Power, double Rest, ValueOf Value>
FLOAT64 powered_lighting_variant(AircraftState& s, ELEMENT_HEADER& e) {
  if (lighting(s) == K && at(s, Power).value == 0) {
    e.image_flags &= ~IMAGE_HIDDEN;
    return Rest;
  }
  return lighting_variant<K, Value>(s, e);
}

template <ValueOf Position, int N>
FLOAT64 control_picture(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  return lighting(s) * N + Position(s);
}

template <DoubleRecord Hover>
FLOAT64 highlight_picture(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  return at(s, Hover).value - 1;
}

}  // namespace kind_bodies

// Which faces a lettered layer belongs to (indication_option: non-zero picks the
// international ones), and whether it lights by itself: the 2D views' overlays
// set their bright flag by the lighting level, the virtual cockpit's textures
// are lit by their artwork alone.
enum class Lettering { international, russian };
enum class Brightness { by_lighting, untouched };

namespace kind_bodies {
// A four-frame layer drawn only with its lettering: frame = lighting level.
template <Lettering Shows, Brightness Bright>
FLOAT64 language_layer(AircraftState& s, ELEMENT_HEADER& e) {
  if constexpr (Bright == Brightness::by_lighting) set_bright_by_lighting(s, e);
  const bool international = s.values[3].value != 0;
  if (international != (Shows == Lettering::international)) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  return lighting(s);
}

inline FLOAT64 indication_overlay(AircraftState& s, ELEMENT_HEADER& e) {
  return language_layer<Lettering::international, Brightness::by_lighting>(s, e);
}
}  // namespace kind_bodies

// A lighting-variant element: four callbacks, one per lighting level, each shown
// only while the level equals its number exactly.
template <ValueOf Value>
inline constexpr std::array<PELEMENT_CALLBACK, 4> lighting_variants = {
    element_callback<kind_bodies::lighting_variant<0, Value>>,
    element_callback<kind_bodies::lighting_variant<1, Value>>,
    element_callback<kind_bodies::lighting_variant<2, Value>>,
    element_callback<kind_bodies::lighting_variant<3, Value>>,
};
// The same, in the form built on show_if_equal (a hidden variant returns 0).
template <ValueOf Value>
inline constexpr std::array<PELEMENT_CALLBACK, 4> lighting_variants_shown_if_equal = {
    element_callback<kind_bodies::lighting_variant_shown_if_equal<0, Value>>,
    element_callback<kind_bodies::lighting_variant_shown_if_equal<1, Value>>,
    element_callback<kind_bodies::lighting_variant_shown_if_equal<2, Value>>,
    element_callback<kind_bodies::lighting_variant_shown_if_equal<3, Value>>,
};
// The same for an instrument powered by a switch: while the switch is 0 the
// shown variant rests at `Rest`, its bright flag left as it was.
template <IntRecord Power, double Rest, ValueOf Value>
inline constexpr std::array<PELEMENT_CALLBACK, 4> powered_lighting_variants = {
    element_callback<kind_bodies::powered_lighting_variant<0, Power, Rest, Value>>,
    element_callback<kind_bodies::powered_lighting_variant<1, Power, Rest, Value>>,
    element_callback<kind_bodies::powered_lighting_variant<2, Power, Rest, Value>>,
    element_callback<kind_bodies::powered_lighting_variant<3, Power, Rest, Value>>,
};

// A control picture with N positions per lighting level: frame = lighting × N + position.
template <ValueOf Position, int N>
inline constexpr PELEMENT_CALLBACK control_picture_of =
    element_callback<kind_bodies::control_picture<Position, N>>;
template <auto Record, int N>
inline constexpr PELEMENT_CALLBACK control_picture = control_picture_of<value_of<Record>, N>;

// A view hotspot's one-frame highlight: frame 0 while hovered, none otherwise.
template <DoubleRecord Hover>
inline constexpr PELEMENT_CALLBACK highlight_picture =
    element_callback<kind_bodies::highlight_picture<Hover>>;

// A four-frame overlay shown only with the international faces.
inline constexpr PELEMENT_CALLBACK indication_overlay =
    element_callback<kind_bodies::indication_overlay>;

// Power pairs: a radio's picture often exists twice at one place, a lit set
// drawn only while the radio's power condition is on and an unlit set drawn
// only while it is off. The set not drawn is hidden; the drawn one shows
// `Picture` (which sets its bright flag).
enum class PowerSet { lit, unlit };
namespace kind_bodies {
template <IntRecord Power, PowerSet Set, ElementBody Picture>
FLOAT64 power_pair_picture(AircraftState& s, ELEMENT_HEADER& e) {
  if ((at(s, Power).value != 0) != (Set == PowerSet::lit)) {
    e.image_flags |= IMAGE_HIDDEN;
    return -1;
  }
  e.image_flags &= ~IMAGE_HIDDEN;
  return Picture(s, e);
}
}  // namespace kind_bodies
template <IntRecord Power, PowerSet Set, ElementBody Picture>
inline constexpr PELEMENT_CALLBACK power_pair_picture =
    element_callback<kind_bodies::power_pair_picture<Power, Set, Picture>>;

// ---- Mouse kinds ----------------------------------------------------------------------------

inline bool has_release(FLAGS32 flags) { return (flags & MOUSE_RELEASES) != 0; }
inline bool has_click(FLAGS32 flags) { return (flags & MOUSE_CLICKS) != 0; }
inline bool has_move(FLAGS32 flags) { return (flags & MOUSE_MOVE) != 0; }

// Whether a record constant names a double record. A class-type template
// argument is const, so its type is compared without the const.
template <auto Record>
inline constexpr bool is_double_record =
    std::is_same_v<std::remove_cvref_t<decltype(Record)>, DoubleRecord>;
static_assert(is_double_record<rec::values(2)> && !is_double_record<rec::switches(7)>);

namespace kind_bodies {
template <auto Record>
void toggle(AircraftState& s, FLAGS32) {
  auto& r = at(s, Record);
  if constexpr (is_double_record<Record>) {
    r.toggle();
  } else {
    r.value = r.previous == 0 ? 1 : 0;
    r.commit();
  }
}

template <IntRecord Record, int Held>
void spring_position(AircraftState& s, FLAGS32 flags) {
  auto& r = at(s, Record);
  r.value = has_release(flags) ? 0 : Held;
  r.commit();
}

template <auto Record, auto Value>
void set_area(AircraftState& s, FLAGS32) {
  auto& r = at(s, Record);
  if constexpr (is_double_record<Record>) {
    r.set(Value);
  } else {
    r.value = Value;
    r.commit();
  }
}

template <auto Record, int Delta>
void step_area(AircraftState& s, FLAGS32) {
  auto& r = at(s, Record);
  if constexpr (is_double_record<Record>) {
    r.add(Delta);
  } else {
    r.value = wrapping_add(r.value, Delta);
    r.commit();
  }
}

template <UINT32 Ident>
void toggle_window(AircraftState&, FLAGS32) {
  if (PANELS* host = panels()) host->panel_window_toggle(Ident);
}

template <UINT32 Target, UINT32... Closes>
void open_view(AircraftState&, FLAGS32) {
  PANELS* host = panels();
  if (host == nullptr) return;
  (host->panel_window_close_ident(Closes), ...);
  host->panel_window_open_ident(Target);
}

template <DoubleRecord Hover, UINT32 Target, UINT32... Closes>
void view_hotspot_click(AircraftState& s, FLAGS32 flags) {
  if (has_move(flags)) at(s, Hover).set(1.0);
  if (has_click(flags)) open_view<Target, Closes...>(s, flags);
}

template <DoubleRecord... Hovers>
void hover_clear(AircraftState& s, FLAGS32 flags) {
  if (!has_move(flags)) return;
  (at(s, Hovers).set(0.0), ...);
}

template <MouseBody Left, MouseBody Right>
void by_button(AircraftState& s, FLAGS32 flags) {
  if ((flags & MOUSE_LEFTSINGLE) != 0) {
    Left(s, flags);
  } else if ((flags & MOUSE_RIGHTSINGLE) != 0) {
    Right(s, flags);
  }
}
}  // namespace kind_bodies

// Toggle: 1 when the committed value is 0, else 0.
template <auto Record>
inline constexpr PMOUSE_FUNCTION toggle = mouse_callback<kind_bodies::toggle<Record>>;
// Push button: 1 from the press through drags and repeats, 0 at the release.
template <IntRecord Record>
inline constexpr PMOUSE_FUNCTION push_button =
    mouse_callback<kind_bodies::spring_position<Record, 1>>;
// Spring position: a position other than 1 while held, 0 at the release.
template <IntRecord Record, int Held>
inline constexpr PMOUSE_FUNCTION spring_position =
    mouse_callback<kind_bodies::spring_position<Record, Held>>;
// Set area: the area's constant.
template <auto Record, auto Value>
inline constexpr PMOUSE_FUNCTION set_area = mouse_callback<kind_bodies::set_area<Record, Value>>;
// Step area: one step per call, whatever the flags.
template <auto Record, int Delta>
inline constexpr PMOUSE_FUNCTION step_area = mouse_callback<kind_bodies::step_area<Record, Delta>>;
// `toggle_window_<ident>`.
template <UINT32 Ident>
inline constexpr PMOUSE_FUNCTION toggle_window = mouse_callback<kind_bodies::toggle_window<Ident>>;
// Open a view: close the listed windows in order, then open the target.
template <UINT32 Target, UINT32... Closes>
inline constexpr PMOUSE_FUNCTION open_view =
    mouse_callback<kind_bodies::open_view<Target, Closes...>>;
// View hotspot: hover on move; on a click, close the listed windows in order and
// open the target view.
template <DoubleRecord Hover, UINT32 Target, UINT32... Closes>
inline constexpr PMOUSE_FUNCTION view_hotspot =
    mouse_callback<kind_bodies::view_hotspot_click<Hover, Target, Closes...>>;
// Hover clear: on move, every hover record of the view back to 0, in order.
template <DoubleRecord... Hovers>
inline constexpr PMOUSE_FUNCTION hover_clear = mouse_callback<kind_bodies::hover_clear<Hovers...>>;
// One action for each button on one area: the left click runs `Left`, the right
// click `Right` (the left button is tested first); other events do nothing.
template <MouseBody Left, MouseBody Right>
inline constexpr PMOUSE_FUNCTION by_button = mouse_callback<kind_bodies::by_button<Left, Right>>;

// A key-event button's body sends its events through this (no host: nothing).
inline void trigger_key_event(ID event, UINT32 value) {
  if (PANELS* host = panels()) host->trigger_key_event(event, value);
}

// The landing-gear handle sends its event through the host's other key-event
// service (no host: nothing).
inline void send_key_event(ID event, UINT32 value) {
  if (PANELS* host = panels()) host->send_key_event(event, value);
}

}  // namespace tarvik
