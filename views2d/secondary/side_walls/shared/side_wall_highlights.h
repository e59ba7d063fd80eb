// The side walls' hotspots and their highlights. Each wall has a view hotspot,
// whose hover record lives in the block, and a circuit-breaker hotspot, whose
// hover flag each wall module keeps for itself. Every tile with controls lists
// its wall's hover clear first, so a highlight shows only while the mouse moves
// over its hotspot.
#pragma once

#include "kinds.h"
#include "panel_windows.h"

namespace tarvik::side_walls {

inline constexpr DoubleRecord hover_p6_1 = rec::values(111);
inline constexpr DoubleRecord hover_p7_1 = rec::values(134);

// 1 while the mouse is over this module's circuit-breaker hotspot, else 0.
extern int circuit_breaker_hover;

namespace highlight_bodies {
void clear_left_wall_highlights(AircraftState& s, FLAGS32 flags);
void clear_circuit_breaker_highlight(AircraftState& s, FLAGS32 flags);
FLOAT64 circuit_breaker_highlight(AircraftState& s, ELEMENT_HEADER& e);

// Hover on move; a click toggles the wall's circuit-breaker panel.
template <UINT32 Window>
void circuit_breaker_hotspot(AircraftState& s, FLAGS32 flags) {
  if (has_move(flags)) circuit_breaker_hover = 1;
  if (has_click(flags)) kind_bodies::toggle_window<Window>(s, flags);
}
}  // namespace highlight_bodies

// ---- Hover clears ------------------------------------------------------------------------------
// p6_1 to p6_5: the view hotspot's record and the circuit-breaker flag.
inline constexpr PMOUSE_FUNCTION clear_left_wall_highlights =
    mouse_callback<highlight_bodies::clear_left_wall_highlights>;
// p7_1, p7_2, p7_4, p7_6, p7_7: the view hotspot's record only.
inline constexpr auto clear_right_wall_highlights = hover_clear<hover_p7_1>;
// p7_10: the circuit-breaker flag only.
inline constexpr PMOUSE_FUNCTION clear_circuit_breaker_highlight =
    mouse_callback<highlight_bodies::clear_circuit_breaker_highlight>;

// ---- View hotspots: close the own view, open the target ----------------------------------------
inline constexpr auto hover_p6_1_click =
    view_hotspot<hover_p6_1, WINDOW_MAIN_PANEL, WINDOW_LEFT_WALL_VIEW>;
inline constexpr auto hover_p7_1_click =
    view_hotspot<hover_p7_1, WINDOW_COPILOT_VIEW, WINDOW_RIGHT_WALL_VIEW>;
inline constexpr auto hover_p6_1_img = highlight_picture<hover_p6_1>;
inline constexpr auto hover_p7_1_img = highlight_picture<hover_p7_1>;
inline constexpr auto hover_p6_1_tip = text_tip<hover_p6_1>;
inline constexpr auto hover_p7_1_tip = text_tip<hover_p7_1>;

// ---- Circuit-breaker hotspots ------------------------------------------------------------------
inline constexpr PMOUSE_FUNCTION left_circuit_breakers_click =
    mouse_callback<highlight_bodies::circuit_breaker_hotspot<WINDOW_CB_LEFT>>;
inline constexpr PMOUSE_FUNCTION right_circuit_breakers_click =
    mouse_callback<highlight_bodies::circuit_breaker_hotspot<WINDOW_CB_RIGHT>>;
inline constexpr PELEMENT_CALLBACK circuit_breaker_highlight_img =
    element_callback<highlight_bodies::circuit_breaker_highlight>;
inline constexpr auto left_circuit_breakers_tip = fixed_tip<"Toggle left AZS panel">;
inline constexpr auto right_circuit_breakers_tip = fixed_tip<"Toggle right AZS panel">;

}  // namespace tarvik::side_walls
