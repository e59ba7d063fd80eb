// The cockpit clock: hands, chronograph picture and the two buttons whose
// releases count up the chronograph. Shown on the main view's overhead edge and
// in its pop-up, in the co-pilot view and in the virtual cockpit.
#pragma once

#include "gauge_table.h"
#include "kinds.h"
#include "panel_windows.h"

namespace tarvik::main_view {

// ---- Hands: degrees clockwise from 3 o'clock, so each formula takes 90 off -----------------
// Upper small dial: hours and minutes from readings[6], [5], [4].
double clock_hour_hand_angle(AircraftState& s);
double clock_minute_hand_angle(AircraftState& s);
// Lower small dial: readings[3] in units of 12 degrees.
double clock_lower_hand_angle(AircraftState& s);

inline constexpr auto clock_hour_hand = lighting_variants<clock_hour_hand_angle>;
inline constexpr auto clock_minute_hand = lighting_variants<clock_minute_hand_angle>;
inline constexpr auto readings_3_needle = lighting_variants<clock_lower_hand_angle>;
inline constexpr auto readings_2_needle = lighting_variants<degrees_from_top<rec::readings(2)>>;
inline constexpr auto rd_APBCLOCK_needle = lighting_variants<degrees_from_top<rec::readings(1)>>;
inline constexpr auto readings_0_needle = lighting_variants<degrees_from_top<rec::readings(0)>>;

// ---- Pictures ---------------------------------------------------------------------------------
// The chronograph: three frames per lighting level, picked by the left button's count.
inline constexpr auto press_count_APBCLOCK7_img = control_picture<shared::press_count_APBCLOCK7, 3>;
inline constexpr auto btn_APBCLOCK7_img = control_picture<rec::buttons(0), 2>;
inline constexpr auto btn_APBCLOCK8_img = control_picture<rec::buttons(1), 2>;

// ---- Buttons ------------------------------------------------------------------------------------
// A push button whose every release, also one that follows no press, adds 1 to
// its counter; drags and repeats only hold the button down.
namespace clock_bodies {
template <IntRecord Button, DoubleRecord PressCount>
void clock_button(AircraftState& s, FLAGS32 flags) {
  IntControl& button = at(s, Button);
  if (has_release(flags)) {
    button.value = 0;
    button.commit();
    at(s, PressCount).add(1.0);
  } else {
    button.value = 1;
    button.commit();
  }
}
}  // namespace clock_bodies

inline constexpr PMOUSE_FUNCTION btn_APBCLOCK7_click =
    mouse_callback<clock_bodies::clock_button<rec::buttons(0), shared::press_count_APBCLOCK7>>;
inline constexpr PMOUSE_FUNCTION btn_APBCLOCK8_click =
    mouse_callback<clock_bodies::clock_button<rec::buttons(1), shared::press_count_APBCLOCK8>>;

// The clock's pop-up.
inline constexpr auto toggle_window_10019 = toggle_window<WINDOW_CLOCK>;

// ---- Tooltips ---------------------------------------------------------------------------
inline constexpr auto btn_APBCLOCK7_tip = text_tip<rec::buttons(0)>;
inline constexpr auto btn_APBCLOCK8_tip = text_tip<rec::buttons(1)>;
inline constexpr auto rd_APBCLOCK_tip = text_tip<rec::readings(1)>;

// ---- The clock face's rows ------------------------------------------------------------------
// Where a gauge draws the chronograph and the hands: each hand's centre on the gauge, pivot in
// its picture and turning rate.
struct ClockFace {
  PIXPOINT chronograph;
  NeedleGeometry upper_hour_hand, upper_minute_hand, lower_hand;
  NeedleGeometry main_hand_2, main_hand_1, main_hand_0;
};

// The clock on the overhead panel's edge, as the main view and the co-pilot view show it:
// `origin` is the corner of the clock's 130 x 130 box.
constexpr ClockFace overhead_edge_clock(PIXPOINT origin) {
  return {placed(origin, {63, 107}),
          needle_geometry(placed(origin, {79, 41}), {2, 2}, 18),
          needle_geometry(placed(origin, {79, 41}), {1, 3}, 18),
          needle_geometry(placed(origin, {77, 93}), {7, 2}, 18),
          needle_geometry(placed(origin, {78, 67}), {2, 6}, 18),
          needle_geometry(placed(origin, {78, 67}), {3, 5}, 18),
          needle_geometry(placed(origin, {78, 67}), {3, 5}, 18)};
}

// The chronograph, then each hand at its four lighting levels; the gauge's clock bitmaps start
// at `bitmaps` with the chronograph's, the hands' at bitmaps + 20.
constexpr auto clock_face_elements(const ClockFace& face, ID bitmaps) {
  return elements(icon(bitmaps, face.chronograph, 12, press_count_APBCLOCK7_img),
                  needle_variants(bitmaps + 20, face.upper_hour_hand, clock_hour_hand),
                  needle_variants(bitmaps + 24, face.upper_minute_hand, clock_minute_hand),
                  needle_variants(bitmaps + 28, face.lower_hand, readings_3_needle),
                  needle_variants(bitmaps + 32, face.main_hand_2, readings_2_needle),
                  needle_variants(bitmaps + 36, face.main_hand_1, rd_APBCLOCK_needle),
                  needle_variants(bitmaps + 40, face.main_hand_0, readings_0_needle));
}

}  // namespace tarvik::main_view
