// The overhead panel's front edge as the main view shows it above the clock:
// four push buttons, one of them the lamp test of family A, and twelve lamps.
// The overhead view and the co-pilot view show the same buttons and lamps.
#pragma once

#include "kinds.h"
#include "lamp.h"

namespace tarvik::main_view {

// ---- Push buttons ---------------------------------------------------------------------------
inline constexpr auto buttons_4_img = control_picture<rec::buttons(4), 2>;
// All four pictures pass 2 to control_picture, and each reads the same buttons record that its
// click below pushes.
inline constexpr auto buttons_7_img = control_picture<rec::buttons(7), 2>;
inline constexpr auto buttons_8_img = control_picture<rec::buttons(8), 2>;
inline constexpr auto lamp_test_btn_1_img = control_picture<rec::buttons(9), 2>;

// buttons(4), (7) and (8) are plain push buttons, just like the lamp test below.
inline constexpr auto buttons_4_click = push_button<rec::buttons(4)>;
inline constexpr auto buttons_7_click = push_button<rec::buttons(7)>;
inline constexpr auto buttons_8_click = push_button<rec::buttons(8)>;
// buttons(9) is this edge's lamp-test button. The left console's lamp test uses buttons(11)
// instead.
inline constexpr auto lamp_test_btn_1_click = push_button<rec::buttons(9)>;

// Each tooltip reads the button record of the click with the matching name.
inline constexpr auto buttons_4_tip = text_tip<rec::buttons(4)>;
inline constexpr auto buttons_7_tip = text_tip<rec::buttons(7)>;
inline constexpr auto buttons_8_tip = text_tip<rec::buttons(8)>;
inline constexpr auto lamp_test_btn_1_tip = text_tip<rec::buttons(9)>;

// ---- Lamps (family A) -------------------------------------------------------------------------
template <int K>
inline constexpr auto overhead_edge_lamp =
    lamp<rec::lamp_signal(K), rec::lamp_shown(K), lamp_family::A>;

// Each instance pairs lamp_signal(K) with lamp_shown(K) at the same K, from 0 to 11, all family A.
// lamp_signal(12) belongs to the left console's family B lamp.
inline constexpr auto lamp_shown_0_lamp = overhead_edge_lamp<0>;
inline constexpr auto lamp_shown_1_lamp = overhead_edge_lamp<1>;
inline constexpr auto lamp_shown_2_lamp = overhead_edge_lamp<2>;
inline constexpr auto lamp_shown_3_lamp = overhead_edge_lamp<3>;
inline constexpr auto lamp_shown_4_lamp = overhead_edge_lamp<4>;
inline constexpr auto lamp_shown_5_lamp = overhead_edge_lamp<5>;
inline constexpr auto lamp_shown_6_lamp = overhead_edge_lamp<6>;
inline constexpr auto lamp_shown_7_lamp = overhead_edge_lamp<7>;
inline constexpr auto lamp_shown_8_lamp = overhead_edge_lamp<8>;
inline constexpr auto lamp_shown_9_lamp = overhead_edge_lamp<9>;
inline constexpr auto lamp_shown_10_lamp = overhead_edge_lamp<10>;
inline constexpr auto lamp_shown_11_lamp = overhead_edge_lamp<11>;

// The tooltips read the signal records, not the shown records, at the same K as the lamps above.
inline constexpr auto lamp_signal_0_tip = text_tip<rec::lamp_signal(0)>;
inline constexpr auto lamp_signal_1_tip = text_tip<rec::lamp_signal(1)>;
inline constexpr auto lamp_signal_2_tip = text_tip<rec::lamp_signal(2)>;
inline constexpr auto lamp_signal_3_tip = text_tip<rec::lamp_signal(3)>;
inline constexpr auto lamp_signal_4_tip = text_tip<rec::lamp_signal(4)>;
inline constexpr auto lamp_signal_5_tip = text_tip<rec::lamp_signal(5)>;
inline constexpr auto lamp_signal_6_tip = text_tip<rec::lamp_signal(6)>;
inline constexpr auto lamp_signal_7_tip = text_tip<rec::lamp_signal(7)>;
inline constexpr auto lamp_signal_8_tip = text_tip<rec::lamp_signal(8)>;
inline constexpr auto lamp_signal_9_tip = text_tip<rec::lamp_signal(9)>;
inline constexpr auto lamp_signal_10_tip = text_tip<rec::lamp_signal(10)>;
inline constexpr auto lamp_signal_11_tip = text_tip<rec::lamp_signal(11)>;

}  // namespace tarvik::main_view
