// The windshield's upper frame: four push buttons and the hotspot to the
// overhead view. The overhead view shows the same four buttons with these
// callbacks.
#pragma once

#include "kinds.h"
#include "main_view_highlights.h"
#include "panel_windows.h"

namespace tarvik::main_view {

inline constexpr auto buttons_6_img = control_picture<rec::buttons(6), 2>;
inline constexpr auto buttons_5_img = control_picture<rec::buttons(5), 2>;
inline constexpr auto buttons_3_img = control_picture<rec::buttons(3), 2>;
inline constexpr auto buttons_2_img = control_picture<rec::buttons(2), 2>;
inline constexpr auto hover_p0_2_img = highlight_picture<hover_p0_2>;

inline constexpr auto hover_p0_2_click =
    view_hotspot<hover_p0_2, WINDOW_OVERHEAD_VIEW, WINDOW_LIGHTS, WINDOW_MAIN_PANEL>;
inline constexpr auto buttons_2_click = push_button<rec::buttons(2)>;
inline constexpr auto buttons_3_click = push_button<rec::buttons(3)>;
inline constexpr auto buttons_5_click = push_button<rec::buttons(5)>;
inline constexpr auto buttons_6_click = push_button<rec::buttons(6)>;

inline constexpr auto buttons_2_tip = text_tip<rec::buttons(2)>;
inline constexpr auto buttons_3_tip = text_tip<rec::buttons(3)>;
inline constexpr auto buttons_5_tip = text_tip<rec::buttons(5)>;
inline constexpr auto buttons_6_tip = text_tip<rec::buttons(6)>;
inline constexpr auto hover_p0_2_tip = text_tip<hover_p0_2>;

}  // namespace tarvik::main_view
