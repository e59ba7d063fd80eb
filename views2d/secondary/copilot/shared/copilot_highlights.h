// The co-pilot view's arrows to the other views: the hover records that light
// their highlights, the hover clear that every co-pilot tile with mouse areas
// lists first, the arrows themselves, their highlight pictures and tooltips.
#pragma once

#include "kinds.h"
#include "panel_windows.h"

namespace tarvik::copilot_view {

inline constexpr DoubleRecord hover_p1_1 = rec::values(56);  // p1_5: to the right side wall
inline constexpr DoubleRecord hover_p1_2 = rec::values(57);  // p1_1: to the overhead panel
inline constexpr DoubleRecord hover_p1_3 = rec::values(58);  // p1_3: to the pedestal
inline constexpr DoubleRecord hover_p1_4 = rec::values(59);  // p1_3: to the main view
inline constexpr DoubleRecord hover_p1_5 = rec::values(60);  // p1_5: control column, no arrow

inline constexpr auto clear_copilot_highlights =
    hover_clear<hover_p1_1, hover_p1_2, hover_p1_3, hover_p1_4, hover_p1_5>;

// Leaving the view closes the GPS window first, open or not, then this view.
template <DoubleRecord Hover, UINT32 Target>
inline constexpr auto copilot_hotspot =
    view_hotspot<Hover, Target, WINDOW_GPS, WINDOW_COPILOT_VIEW>;

inline constexpr auto copilot_hotspot_10005 = copilot_hotspot<hover_p1_2, WINDOW_OVERHEAD_VIEW>;
inline constexpr auto copilot_hotspot_10004 = copilot_hotspot<hover_p1_3, WINDOW_PEDESTAL_VIEW>;
inline constexpr auto copilot_hotspot_0 = copilot_hotspot<hover_p1_4, WINDOW_MAIN_PANEL>;
inline constexpr auto copilot_hotspot_10007 = copilot_hotspot<hover_p1_1, WINDOW_RIGHT_WALL_VIEW>;

inline constexpr auto hover_p1_1_img = highlight_picture<hover_p1_1>;
inline constexpr auto hover_p1_2_img = highlight_picture<hover_p1_2>;
inline constexpr auto hover_p1_3_img = highlight_picture<hover_p1_3>;
inline constexpr auto hover_p1_4_img = highlight_picture<hover_p1_4>;
inline constexpr auto hover_p1_5_img = highlight_picture<hover_p1_5>;

inline constexpr auto hover_p1_1_tip = text_tip<hover_p1_1>;
inline constexpr auto hover_p1_2_tip = text_tip<hover_p1_2>;
inline constexpr auto hover_p1_3_tip = text_tip<hover_p1_3>;
inline constexpr auto hover_p1_4_tip = text_tip<hover_p1_4>;
inline constexpr auto hover_p1_5_tip = text_tip<hover_p1_5>;

}  // namespace tarvik::copilot_view
