// The co-pilot's windshield strip under the overhead panel's front edge: besides
// the captain's clock and twelve edge lamps it shows four lamps of its own
// (family A), which the overhead view shows too.
#pragma once

#include "kinds.h"
#include "overhead_edge.h"

namespace tarvik::copilot_view {

inline constexpr auto lamp_shown_22_lamp = main_view::overhead_edge_lamp<22>;
inline constexpr auto lamp_shown_23_lamp = main_view::overhead_edge_lamp<23>;
inline constexpr auto lamp_shown_24_lamp = main_view::overhead_edge_lamp<24>;
inline constexpr auto lamp_shown_25_lamp = main_view::overhead_edge_lamp<25>;

inline constexpr auto lamp_signal_22_tip = text_tip<rec::lamp_signal(22)>;
inline constexpr auto lamp_signal_23_tip = text_tip<rec::lamp_signal(23)>;
inline constexpr auto lamp_signal_24_tip = text_tip<rec::lamp_signal(24)>;
inline constexpr auto lamp_signal_25_tip = text_tip<rec::lamp_signal(25)>;

}  // namespace tarvik::copilot_view
