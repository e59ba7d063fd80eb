// The control columns' push buttons and trim switches, in tarvik_vc2: each
// button is held while pressed, each trim switch holds position 1 in its left
// half and 2 in its right half until the release brings it back to 0.
#pragma once

#include "gauge_table.h"
#include "texture_gauges.h"

namespace tarvik::vc {
namespace control_column {

inline constexpr auto buttons_24_click = push_button<rec::buttons(24)>;
inline constexpr auto buttons_29_click = push_button<rec::buttons(29)>;
inline constexpr auto buttons_25_click = push_button<rec::buttons(25)>;
inline constexpr auto buttons_30_click = push_button<rec::buttons(30)>;
inline constexpr auto buttons_23_left_click = spring_position<rec::buttons(23), 1>;
inline constexpr auto buttons_23_right_click = spring_position<rec::buttons(23), 2>;
inline constexpr auto buttons_22_left_click = spring_position<rec::buttons(22), 1>;
inline constexpr auto buttons_22_right_click = spring_position<rec::buttons(22), 2>;

inline constexpr auto buttons_22_tip = text_tip<rec::buttons(22)>;
inline constexpr auto buttons_23_tip = text_tip<rec::buttons(23)>;
inline constexpr auto buttons_24_tip = text_tip<rec::buttons(24)>;
inline constexpr auto buttons_25_tip = text_tip<rec::buttons(25)>;
inline constexpr auto buttons_29_tip = text_tip<rec::buttons(29)>;
inline constexpr auto buttons_30_tip = text_tip<rec::buttons(30)>;

// clang-format off
inline constexpr auto Clmn_trim1_tip = tooltip_table(buttons_23_tip);
inline constexpr auto Clmn_trim1_mouse = mouse_list(
    group({0, 0, 127, 67}, Clmn_trim1_tip(1),
          area_at({0, 0, 63, 67}, kHeld, CURSOR_UPARROW, buttons_23_left_click),
          area_at({63, 0, 63, 67}, kHeld, CURSOR_DOWNARROW, buttons_23_right_click)));

inline constexpr auto Clmna_trim2_tip = tooltip_table(buttons_22_tip);
inline constexpr auto Clmna_trim2_mouse = mouse_list(
    group({0, 0, 131, 73}, Clmna_trim2_tip(1),
          area_at({0, 0, 65, 73}, kHeld, CURSOR_UPARROW, buttons_22_left_click),
          area_at({65, 0, 65, 73}, kHeld, CURSOR_DOWNARROW, buttons_22_right_click)));

// Lit textures, in the module's order.
inline constexpr TextureRow controls[] = {
    lit_texture("Clmn_trim1", 60321, 127).with(Clmn_trim1_mouse.data()),
    lit_texture("Clmna_btn1_front", 60325, 50).with(click_area(49, kHeld, buttons_24_click, buttons_24_tip)),
    lit_texture("Clmna_btn1_side", 60329, 50).with(click_area(47, kHeld, buttons_29_click, buttons_29_tip)),
    lit_texture("Clmna_btn2_front", 60333, 50).with(click_area(48, kHeld, buttons_25_click, buttons_25_tip)),
    lit_texture("Clmna_btn2_side", 60337, 50).with(click_area(51, kHeld, buttons_30_click, buttons_30_tip)),
    lit_texture("Clmna_trim2", 60341, 131).with(Clmna_trim2_mouse.data()),
};
// clang-format on
}  // namespace control_column

extern TextureGauges<control_column::controls> control_column_gauges;

}  // namespace tarvik::vc
