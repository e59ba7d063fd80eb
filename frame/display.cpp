/*
 * Sets the per-frame flags, text and frames of gauge elements. Lamps combine power, test and
 * signal records into a shown state, commit it to the block and add it to the lighting level's
 * frame offset.
 */
#include "kinds.h"
#include "lamp.h"

namespace tarvik {

void set_bright_by_lighting(ELEMENT_HEADER& element, int level) {
  // Reached only through the adapters, so the block is there.
  if (aircraft_state->values[14].value != 1.0 && level != 0) {
    element.image_flags |= IMAGE_USE_BRIGHT;
  } else {
    element.image_flags &= ~IMAGE_USE_BRIGHT;
  }
}

bool show_if_equal(ELEMENT_HEADER& element, int k, double v) {
  if (static_cast<double>(k) == v) {
    element.image_flags &= ~IMAGE_HIDDEN;
    return true;
  }
  element.image_flags |= IMAGE_HIDDEN;
  return false;
}

void write_text(ELEMENT_HEADER& element, const char* text) {
  STRING_FIELDS& field = element.kind.string;
  if (field.string == nullptr) return;
  UINT32 length = 0;
  // With buffers built by text_string the limit is N - 1, so the closing NUL still fits.
  for (; length < field.max_string_length && text[length] != '\0'; ++length) {
    field.string[length] = text[length];
  }
  field.string[length] = '\0';
}

namespace {
FLOAT64 lit_background(AircraftState& s, ELEMENT_HEADER& e) {
  set_bright_by_lighting(s, e);
  return lighting(s);
}
}  // namespace

FLOAT64 FSAPI lit_background_cb(PELEMENT_HEADER element) {
  return element_callback<lit_background>(element);
}

std::int32_t lamp_state(AircraftState& s, ELEMENT_HEADER& e, const IntControl& signal,
                        IntControl& shown, const LampFamily& family) {
  set_bright_by_lighting(s, e);
  const bool powered = at(s, family.power).value != 0 || at(s, family.alternate_power).value != 0;
  const bool tested =
      (at(s, family.test_button_1).value != 0 || at(s, family.test_button_2).value != 0) &&
      s.switches[131].value != 0;
  // A test lights a powered lamp with no signal, but only while switches[131] is set.
  const bool lit = powered && (tested || signal.value != 0);
  // A lit state is the dimmer switch's value plus one, so 0 means unlit.
  const std::int32_t state = lit ? wrapping_add(s.switches[7].value, 1) : 0;
  if (state != 0 && lighting(s) == 0.0) e.image_flags |= IMAGE_USE_BRIGHT;
  shown.value = state;
  shown.commit();
  return state;
}

FLOAT64 lamp_frame(AircraftState& s, ELEMENT_HEADER& e, const IntControl& signal, IntControl& shown,
                   const LampFamily& family, int frames_per_level) {
  const std::int32_t state = lamp_state(s, e, signal, shown, family);
  // Example: lighting 2, four frames per level and state 3 give frame 11.
  return lighting(s) * frames_per_level + state;
}

}  // namespace tarvik
