// tarvik_vc3's three controls of the centre console, as the pedestal has them:
// the toggle Cnc04 and the two spring-loaded two-way levers Cnc20 and Cnc28,
// which send their host key events while their breaker and lamp power are on.
// The console has no lamp buttons beside the levers.
#pragma once

#include "autopilot_controller.h"
#include "gauge_table.h"
#include "pedestal.h"
#include "texture_gauges.h"

namespace tarvik::vc {
namespace centre_console {
using namespace pedestal;

// clang-format off
inline constexpr auto Cnc20_tip = tooltip_table(sw_Cnc20_1_tip);
inline constexpr auto Cnc20_mouse = mouse_list(
    group({0, 110, 140, 79}, Cnc20_tip(1),
          area_at({0, 0, 70, 79}, kHeld, CURSOR_HAND, sw_Cnc20_1_left_click),
          area_at({70, 0, 70, 79}, kHeld, CURSOR_HAND, sw_Cnc20_1_right_click)));

inline constexpr auto Cnc28_tip = tooltip_table(sw_Cnc28_1_tip);
inline constexpr auto Cnc28_mouse = mouse_list(
    group({180, 0, 130, 63}, Cnc28_tip(1),
          area_at({0, 0, 65, 63}, kHeld, CURSOR_HAND, sw_Cnc28_1_left_click),
          area_at({65, 0, 65, 63}, kHeld, CURSOR_HAND, sw_Cnc28_1_right_click)));

// Each a lit texture with one label overlay, in the module's order.
inline constexpr TextureRow controls[] = {
    lit_texture("Cnc04", 60277, 455, {label(60281)}).with(click_area(174, kClick, sw_Cnc04_click, sw_Cnc04_tip)),
    lit_texture("Cnc20", 60285, 140, {label(60289)}).with(Cnc20_mouse.data()),
    lit_texture("Cnc28", 60293, 310, {label(60297)}).with(Cnc28_mouse.data()),
};
// clang-format on
}  // namespace centre_console

extern TextureGauges<centre_console::controls> centre_console_gauges;

}  // namespace tarvik::vc
