// The annunciator board's lamps show the states that the 2D views' lamp
// callbacks wrote into tbl_shown; they decide nothing themselves and light by
// their artwork alone (no bright flag).
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// A board lamp's 24 frames: 12 x lettering (0 international, 1 Russian)
// + 3 x lighting level + state (0 dark, 1 lit, 2 lit bright).
double annunciator_frame(const AircraftState& s, const IntControl& shown);

namespace board_bodies {
template <int Record>
FLOAT64 annunciator_frame(AircraftState& s, ELEMENT_HEADER&) {
  return vc::annunciator_frame(s, at(s, rec::tbl_shown(Record)));
}
}  // namespace board_bodies

// `annunciator_frame_cb` for tbl_shown[Record].
template <int Record>
inline constexpr PELEMENT_CALLBACK annunciator_frame_cb =
    element_callback<board_bodies::annunciator_frame<Record>>;

inline constexpr UINT32 kBoardLampWidth = 79;
inline constexpr SINT32 kBoardLampHeight = 49;

// A board lamp on tbl_shown[Record], with the tooltip of tbl_signal[Record].
template <int Record>
constexpr TextureRow annunciator_lamp(PCSTRINGZ name, ID bitmap, UINT32 width = kBoardLampWidth,
                                      SINT32 height = kBoardLampHeight) {
  return picture_strip(name, bitmap, width, 24, annunciator_frame_cb<Record>)
      .with(tooltip_area(height, text_tip<rec::tbl_signal(Record)>));
}

}  // namespace tarvik::vc
