// The two distance indicators: DME-1 on the captain's wall, DME-2 on the first
// officer's, each on a wall tile and in a pop-up of the DME window. The systems
// module writes what each of the five display positions shows; the gauges draw
// it, flip the miles/kilometres selector and open or close the pop-up window.
#pragma once

#include "kinds.h"
#include "panel_windows.h"

namespace tarvik::side_walls {

struct DmeIndicator {
  DoubleRecord digit_1, digit_2, digit_3, digit_4, digit_5;  // 0 to 9, -1 blank
  DoubleRecord dash_1, dash_2, dash_3, dash_4, dash_5;       // above -1 while a dash shows
  IntRecord selector;                                        // miles or kilometres, 0 or 1
};

// clang-format off
inline constexpr DmeIndicator dme1_indicator{
    .digit_1 = rec::values(124), .digit_2 = rec::values(125), .digit_3 = rec::values(126),
    .digit_4 = rec::values(127), .digit_5 = rec::values(128),
    .dash_1 = rec::values(129), .dash_2 = rec::values(130), .dash_3 = rec::values(131),
    .dash_4 = rec::values(132), .dash_5 = rec::values(133),
    .selector = rec::selectors(29)};
inline constexpr DmeIndicator dme2_indicator{
    .digit_1 = rec::values(144), .digit_2 = rec::values(145), .digit_3 = rec::values(146),
    .digit_4 = rec::values(147), .digit_5 = rec::values(148),
    .dash_1 = rec::values(149), .dash_2 = rec::values(150), .dash_3 = rec::values(151),
    .dash_4 = rec::values(152), .dash_5 = rec::values(153),
    .selector = rec::selectors(32)};
// clang-format on

namespace dme_bodies {
// The display lights itself: bright at every lighting level and whatever the
// bright inhibit. Neither picture touches the hidden flag.
template <DoubleRecord Digit>
FLOAT64 digit_picture(AircraftState& s, ELEMENT_HEADER& e) {
  e.image_flags |= IMAGE_USE_BRIGHT;
  const double digit = at(s, Digit).value;
  return digit > -1 ? lighting(s) * 10 + digit : -1;
}

template <DoubleRecord Dash>
FLOAT64 dash_picture(AircraftState& s, ELEMENT_HEADER& e) {
  e.image_flags |= IMAGE_USE_BRIGHT;
  return at(s, Dash).value > -1 ? lighting(s) : -1;
}
}  // namespace dme_bodies

inline constexpr auto toggle_window_10025 = toggle_window<WINDOW_DME>;

template <DmeIndicator D>
struct DmeCallbacks {
  static constexpr auto digit_1_img = element_callback<dme_bodies::digit_picture<D.digit_1>>;
  static constexpr auto digit_2_img = element_callback<dme_bodies::digit_picture<D.digit_2>>;
  static constexpr auto digit_3_img = element_callback<dme_bodies::digit_picture<D.digit_3>>;
  static constexpr auto digit_4_img = element_callback<dme_bodies::digit_picture<D.digit_4>>;
  static constexpr auto digit_5_img = element_callback<dme_bodies::digit_picture<D.digit_5>>;
  static constexpr auto dash_1_img = element_callback<dme_bodies::dash_picture<D.dash_1>>;
  static constexpr auto dash_2_img = element_callback<dme_bodies::dash_picture<D.dash_2>>;
  static constexpr auto dash_3_img = element_callback<dme_bodies::dash_picture<D.dash_3>>;
  static constexpr auto dash_4_img = element_callback<dme_bodies::dash_picture<D.dash_4>>;
  static constexpr auto dash_5_img = element_callback<dme_bodies::dash_picture<D.dash_5>>;
  static constexpr auto selector_img = control_picture<D.selector, 2>;
  // The pop-up's international face.
  static constexpr auto international_face = indication_overlay;

  static constexpr auto selector_click = toggle<D.selector>;
  static constexpr auto selector_tip = text_tip<D.selector>;
};

using dme1 = DmeCallbacks<dme1_indicator>;
using dme2 = DmeCallbacks<dme2_indicator>;

}  // namespace tarvik::side_walls
