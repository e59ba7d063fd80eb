// The transponder control panel of the captain's wall: a four-digit code set
// by four levers, a power toggle, a guarded emergency switch, test and ident
// buttons and a mode selector. Every lever step sends the code to the host in
// BCD. The virtual cockpit's transponder drives the same records with these
// callbacks and the same code rule.
#pragma once

#include <array>
#include <cstdint>

#include "kinds.h"

namespace tarvik::side_walls {

// The host's key event that sets the transponder code, given in BCD.
inline constexpr ID KEY_XPDR_CODE = 65715;

// Rewrites the base-b digits of n as digits of base c (modulo 2^32). With
// (code, 10, 16) each decimal digit becomes one hexadecimal digit: the code in
// BCD, 7700 giving 0x7700. A base below 2 has no digits to rewrite, so n comes
// back as it is (base 0 would divide by zero, base 1 never end).
constexpr std::uint32_t rebase_digits(std::uint32_t n, std::uint32_t b, std::uint32_t c) {
  if (b < 2) return n;
  std::uint32_t result = 0;
  std::uint32_t place = 1;
  for (; n != 0; n /= b) {
    result += n % b * place;
    place *= c;
  }
  return result;
}

inline constexpr DoubleRecord xpdr_digit_1000 = rec::values(112);
inline constexpr DoubleRecord xpdr_digit_100 = rec::values(113);
inline constexpr DoubleRecord xpdr_digit_10 = rec::values(114);
inline constexpr DoubleRecord xpdr_digit_1 = rec::values(115);
inline constexpr IntRecord stp_So72_1 = rec::steppers(10);
inline constexpr IntRecord stp_So72_2 = rec::steppers(11);
inline constexpr IntRecord stp_So72_3 = rec::steppers(12);
inline constexpr IntRecord stp_So72_4 = rec::steppers(13);
inline constexpr IntRecord sw_So72_1 = rec::switches(107);   // power
inline constexpr IntRecord sw_So72_2 = rec::switches(116);   // guarded emergency switch
inline constexpr IntRecord btn_So72_1 = rec::buttons(38);    // test
inline constexpr IntRecord btn_So72_2 = rec::buttons(39);    // ident
inline constexpr IntRecord sel_So72 = rec::selectors(31);    // mode
inline constexpr IntRecord cond_So72 = rec::conditions(10);  // artwork set

// The code: the weighted sum of the four digit records as they stand,
// truncated toward zero, whatever they hold (their limits keep them 0 to 7).
inline std::uint32_t transponder_code(AircraftState& s) {
  const double code = 1000 * at(s, xpdr_digit_1000).value + 100 * at(s, xpdr_digit_100).value +
                      10 * at(s, xpdr_digit_10).value + at(s, xpdr_digit_1).value;
  return static_cast<std::uint32_t>(truncate_to_int(code));
}

namespace transponder_bodies {
// A code lever: the digit and then the lever's counter step by Delta (the
// records' limits clamp or wrap them), then the code goes to the host, also
// when the limits kept the digit where it was. Any click acts.
template <DoubleRecord Digit, IntRecord Counter, int Delta>
void xpdr_code_lever(AircraftState& s, FLAGS32 flags) {
  kind_bodies::step_area<Digit, Delta>(s, flags);
  kind_bodies::step_area<Counter, Delta>(s, flags);
  trigger_key_event(KEY_XPDR_CODE, rebase_digits(transponder_code(s), 10, 16));
}

// 0 guard closed, 1 guard open, 2 switched on. A right click closes the guard
// (switching off) or opens it; a left click flips 1 and 2 and does nothing
// while the guard is closed.
template <IntRecord Switch>
void guarded_switch(AircraftState& s, FLAGS32 flags) {
  IntControl& r = at(s, Switch);
  if ((flags & MOUSE_RIGHTSINGLE) != 0) {
    r.value = r.value != 0 ? 0 : 1;
  } else if (r.value == 1 || r.value == 2) {
    r.value = 3 - r.value;
  } else {
    return;
  }
  r.commit();
}
}  // namespace transponder_bodies

// A picture in the panel's two artwork sets, {set A, set B}, for icon_pair:
// conditions[10] picks the set as a radio's power picks its lit or unlit
// pictures, set A while it is 0.
template <auto Record, int N>
inline constexpr std::array<PELEMENT_CALLBACK, 2> artwork_sets = {
    power_pair_picture<cond_So72, PowerSet::unlit,
                       kind_bodies::control_picture<value_of<Record>, N>>,
    power_pair_picture<cond_So72, PowerSet::lit,
                       kind_bodies::control_picture<value_of<Record>, N>>};

// ---- Pictures --------------------------------------------------------------------------------
inline constexpr auto xpdr_digit_1000_img = artwork_sets<xpdr_digit_1000, 10>;
inline constexpr auto xpdr_digit_100_img = artwork_sets<xpdr_digit_100, 10>;
inline constexpr auto xpdr_digit_10_img = artwork_sets<xpdr_digit_10, 10>;
inline constexpr auto xpdr_digit_1_img = artwork_sets<xpdr_digit_1, 10>;
inline constexpr auto stp_So72_1_img = artwork_sets<stp_So72_1, 10>;
inline constexpr auto stp_So72_2_img = artwork_sets<stp_So72_2, 10>;
inline constexpr auto stp_So72_3_img = artwork_sets<stp_So72_3, 10>;
inline constexpr auto stp_So72_4_img = artwork_sets<stp_So72_4, 10>;
inline constexpr auto sw_So72_1_img = artwork_sets<sw_So72_1, 2>;
inline constexpr auto btn_So72_1_img = artwork_sets<btn_So72_1, 2>;
inline constexpr auto btn_So72_2_img = artwork_sets<btn_So72_2, 2>;
inline constexpr auto sel_So72_img = artwork_sets<sel_So72, 4>;
inline constexpr auto sw_So72_2_img = control_picture<sw_So72_2, 3>;  // one set only

// ---- Mouse -----------------------------------------------------------------------------------
inline constexpr auto sw_So72_1_click = toggle<sw_So72_1>;
inline constexpr auto sw_So72_2_click =
    mouse_callback<transponder_bodies::guarded_switch<sw_So72_2>>;
inline constexpr auto btn_So72_1_click = push_button<btn_So72_1>;
inline constexpr auto btn_So72_2_click = push_button<btn_So72_2>;
inline constexpr auto sel_So72_down = step_area<sel_So72, -1>;
inline constexpr auto sel_So72_up = step_area<sel_So72, +1>;
inline constexpr auto xpdr_lever_1_down =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_1000, stp_So72_1, -1>>;
inline constexpr auto xpdr_lever_1_up =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_1000, stp_So72_1, +1>>;
inline constexpr auto xpdr_lever_2_down =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_100, stp_So72_2, -1>>;
inline constexpr auto xpdr_lever_2_up =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_100, stp_So72_2, +1>>;
inline constexpr auto xpdr_lever_3_down =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_10, stp_So72_3, -1>>;
inline constexpr auto xpdr_lever_3_up =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_10, stp_So72_3, +1>>;
inline constexpr auto xpdr_lever_4_down =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_1, stp_So72_4, -1>>;
inline constexpr auto xpdr_lever_4_up =
    mouse_callback<transponder_bodies::xpdr_code_lever<xpdr_digit_1, stp_So72_4, +1>>;

// ---- Tooltip texts ---------------------------------------------------------------------------
inline constexpr auto sw_So72_1_tip = text_tip<sw_So72_1>;
inline constexpr auto sw_So72_2_tip = text_tip<sw_So72_2>;
inline constexpr auto btn_So72_1_tip = text_tip<btn_So72_1>;
inline constexpr auto btn_So72_2_tip = text_tip<btn_So72_2>;
inline constexpr auto stp_So72_1_tip = text_tip<stp_So72_1>;
inline constexpr auto stp_So72_2_tip = text_tip<stp_So72_2>;
inline constexpr auto stp_So72_3_tip = text_tip<stp_So72_3>;
inline constexpr auto stp_So72_4_tip = text_tip<stp_So72_4>;
inline constexpr auto sel_So72_tip = text_tip<sel_So72>;

}  // namespace tarvik::side_walls
