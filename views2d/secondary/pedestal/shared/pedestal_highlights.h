// The pedestal view's hotspots to the other views: the hover records that light
// their highlights, the hover clear that every tile of the view lists first, the
// hotspots themselves (each closes the pedestal view before opening its
// target), their highlight pictures and tooltips.
#pragma once

#include "kinds.h"
#include "panel_windows.h"

namespace tarvik::pedestal {

inline constexpr DoubleRecord hover_p4_1 = rec::values(78);  // p4_1: to the main view
inline constexpr DoubleRecord hover_p4_2 = rec::values(79);  // p4_2: to the overhead view
inline constexpr DoubleRecord hover_p4_3 = rec::values(80);  // p4_3: to the co-pilot's view

inline constexpr auto hover_clear = tarvik::hover_clear<hover_p4_1, hover_p4_2, hover_p4_3>;

template <DoubleRecord Hover, UINT32 Target>
inline constexpr auto pedestal_hotspot = view_hotspot<Hover, Target, WINDOW_PEDESTAL_VIEW>;

inline constexpr auto hover_p4_1_click = pedestal_hotspot<hover_p4_1, WINDOW_MAIN_PANEL>;
inline constexpr auto hover_p4_2_click = pedestal_hotspot<hover_p4_2, WINDOW_OVERHEAD_VIEW>;
inline constexpr auto hover_p4_3_click = pedestal_hotspot<hover_p4_3, WINDOW_COPILOT_VIEW>;

inline constexpr auto hover_p4_1_img = highlight_picture<hover_p4_1>;
inline constexpr auto hover_p4_2_img = highlight_picture<hover_p4_2>;
inline constexpr auto hover_p4_3_img = highlight_picture<hover_p4_3>;

inline constexpr auto hover_p4_1_tip = text_tip<hover_p4_1>;
inline constexpr auto hover_p4_2_tip = text_tip<hover_p4_2>;
inline constexpr auto hover_p4_3_tip = text_tip<hover_p4_3>;

}  // namespace tarvik::pedestal
