// The overhead view's navigation: three hotspots along its bottom row that leave
// the view, their highlights, and the hover clear that every tile but the lights
// panel lists first, so that a highlight shows only while the mouse moves over
// its hotspot. The lights panel is also the lights pop-up, which its right click
// closes.
#pragma once

#include "kinds.h"
#include "panel_windows.h"

namespace tarvik::overhead_view {

inline constexpr DoubleRecord hover_p5_1 = rec::values(98);
inline constexpr DoubleRecord hover_p5_2 = rec::values(99);
inline constexpr DoubleRecord hover_p5_3 = rec::values(100);

inline constexpr auto hover_clear = tarvik::hover_clear<hover_p5_1, hover_p5_2, hover_p5_3>;

// ---- Hotspots: each closes the overhead view, then opens its target ----------------------
inline constexpr auto hover_p5_1_click =
    view_hotspot<hover_p5_1, WINDOW_MAIN_PANEL, WINDOW_OVERHEAD_VIEW>;
inline constexpr auto hover_p5_2_click =
    view_hotspot<hover_p5_2, WINDOW_PEDESTAL_VIEW, WINDOW_OVERHEAD_VIEW>;
inline constexpr auto hover_p5_3_click =
    view_hotspot<hover_p5_3, WINDOW_COPILOT_VIEW, WINDOW_OVERHEAD_VIEW>;

inline constexpr auto hover_p5_1_img = highlight_picture<hover_p5_1>;
inline constexpr auto hover_p5_2_img = highlight_picture<hover_p5_2>;
inline constexpr auto hover_p5_3_img = highlight_picture<hover_p5_3>;

inline constexpr auto hover_p5_1_tip = text_tip<hover_p5_1>;
inline constexpr auto hover_p5_2_tip = text_tip<hover_p5_2>;
inline constexpr auto hover_p5_3_tip = text_tip<hover_p5_3>;

// ---- The lights pop-up ------------------------------------------------------------------
namespace overhead_bodies {
// Closes, and never opens: the panel menu is what opens the pop-up.
inline void close_lights_window(AircraftState&, FLAGS32) {
  if (PANELS* host = panels()) host->panel_window_close_ident(WINDOW_LIGHTS);
}
}  // namespace overhead_bodies

inline constexpr auto close_window_10002 = mouse_callback<overhead_bodies::close_lights_window>;

}  // namespace tarvik::overhead_view
