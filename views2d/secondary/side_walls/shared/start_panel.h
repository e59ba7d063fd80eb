// The engine start panel of the captain's wall: two toggles, three
// four-position selector switches set by a click on one of their four areas,
// and four push buttons. The virtual cockpit's start-up panel drives the same
// records with these callbacks.
#pragma once

#include "kinds.h"

namespace tarvik::side_walls {

// Switch indices 111 to 115 sit between NAV-1's 109 and 110 and NAV-2's 117 and 118. Buttons 43 to
// 46 sit between NAV-1's test buttons at 40 to 42 and its kHz push at 47. Reusing any of these
// indices would tie two controls to one record.
inline constexpr IntRecord sw_P6_006A = rec::switches(111);
// One of the three four-position selectors, with sw_Startup_4 and sw_Startup_5; its value runs 0
// to 3.
inline constexpr IntRecord sw_Startup_2 = rec::switches(112);
inline constexpr IntRecord sw_P6_008A = rec::switches(113);
inline constexpr IntRecord sw_Startup_4 = rec::switches(114);
inline constexpr IntRecord sw_Startup_5 = rec::switches(115);
inline constexpr IntRecord btn_Startup_1 = rec::buttons(43);
inline constexpr IntRecord btn_Startup_2 = rec::buttons(44);
inline constexpr IntRecord btn_Startup_3 = rec::buttons(45);
inline constexpr IntRecord btn_Startup_4 = rec::buttons(46);

// ---- Pictures: lighting x positions + value ---------------------------------------------------
inline constexpr auto sw_P6_006A_img = control_picture<sw_P6_006A, 2>;
inline constexpr auto sw_P6_008A_img = control_picture<sw_P6_008A, 2>;
// With four positions, lighting level 1 and position 2 give frame 1 x 4 + 2 = 6. The two-position
// pictures above and below use 2 in place of 4.
inline constexpr auto sw_Startup_2_img = control_picture<sw_Startup_2, 4>;
inline constexpr auto sw_Startup_4_img = control_picture<sw_Startup_4, 4>;
inline constexpr auto sw_Startup_5_img = control_picture<sw_Startup_5, 4>;
inline constexpr auto btn_Startup_1_img = control_picture<btn_Startup_1, 2>;
inline constexpr auto btn_Startup_2_img = control_picture<btn_Startup_2, 2>;
inline constexpr auto btn_Startup_3_img = control_picture<btn_Startup_3, 2>;
inline constexpr auto btn_Startup_4_img = control_picture<btn_Startup_4, 2>;

// ---- Mouse -----------------------------------------------------------------------------------
inline constexpr auto sw_P6_006A_click = toggle<sw_P6_006A>;
inline constexpr auto sw_P6_008A_click = toggle<sw_P6_008A>;
// Each selector gets one set area per position, 0 to 3. By the picture rule above, a set area for
// 4 would show the next lighting level's position 0.
inline constexpr auto sw_Startup_2_set_0 = set_area<sw_Startup_2, 0>;
inline constexpr auto sw_Startup_2_set_1 = set_area<sw_Startup_2, 1>;
inline constexpr auto sw_Startup_2_set_2 = set_area<sw_Startup_2, 2>;
inline constexpr auto sw_Startup_2_set_3 = set_area<sw_Startup_2, 3>;
inline constexpr auto sw_Startup_4_set_0 = set_area<sw_Startup_4, 0>;
inline constexpr auto sw_Startup_4_set_1 = set_area<sw_Startup_4, 1>;
inline constexpr auto sw_Startup_4_set_2 = set_area<sw_Startup_4, 2>;
inline constexpr auto sw_Startup_4_set_3 = set_area<sw_Startup_4, 3>;
inline constexpr auto sw_Startup_5_set_0 = set_area<sw_Startup_5, 0>;
inline constexpr auto sw_Startup_5_set_1 = set_area<sw_Startup_5, 1>;
inline constexpr auto sw_Startup_5_set_2 = set_area<sw_Startup_5, 2>;
inline constexpr auto sw_Startup_5_set_3 = set_area<sw_Startup_5, 3>;
// Push buttons serve the momentary records, as the NAV receivers' test buttons do; the two
// two-position switches use toggle instead.
inline constexpr auto btn_Startup_1_click = push_button<btn_Startup_1>;
inline constexpr auto btn_Startup_2_click = push_button<btn_Startup_2>;
inline constexpr auto btn_Startup_3_click = push_button<btn_Startup_3>;
inline constexpr auto btn_Startup_4_click = push_button<btn_Startup_4>;

// ---- Tooltip texts ---------------------------------------------------------------------------
inline constexpr auto sw_P6_006A_tip = text_tip<sw_P6_006A>;
// One tip per record, nine in all, in record order. A tile picks them through its tooltip_table by
// list position counting from 1, as p7_6 does.
inline constexpr auto sw_Startup_2_tip = text_tip<sw_Startup_2>;
inline constexpr auto sw_P6_008A_tip = text_tip<sw_P6_008A>;
inline constexpr auto sw_Startup_4_tip = text_tip<sw_Startup_4>;
inline constexpr auto sw_Startup_5_tip = text_tip<sw_Startup_5>;
inline constexpr auto btn_Startup_1_tip = text_tip<btn_Startup_1>;
inline constexpr auto btn_Startup_2_tip = text_tip<btn_Startup_2>;
inline constexpr auto btn_Startup_3_tip = text_tip<btn_Startup_3>;
inline constexpr auto btn_Startup_4_tip = text_tip<btn_Startup_4>;

}  // namespace tarvik::side_walls
