// The captain's left console: the auxiliary power unit's start panel with its
// temperature and pressure gauges, nine switches, the lamp-test button, ten
// lamps and the hotspot to the left side wall. The overhead view and the
// virtual cockpit show the same switches and lamps with these callbacks.
#pragma once

#include "kinds.h"
#include "lamp.h"
#include "main_view_highlights.h"
#include "panel_windows.h"

namespace tarvik::main_view {

// ---- Instruments -------------------------------------------------------------------------------
inline constexpr auto readings_66_needle = lighting_variants<value_of<rec::readings(66)>>;
// Both console gauges show their readings raw through lighting_variants, with no power gate.
inline constexpr auto readings_45_needle = lighting_variants<value_of<rec::readings(45)>>;

// ---- Switch and button pictures: lighting x 2 + position ---------------------------------------
inline constexpr auto lamp_test_btn_3_img = control_picture<rec::buttons(11), 2>;
// The switch records do not follow the names' digits. For example, sw_P0_004A reads switches(5),
// and this file never reads switches(1) or switches(4).
inline constexpr auto sw_P0_009A_img = control_picture<rec::switches(10), 2>;
inline constexpr auto sw_P0_008A_img = control_picture<rec::switches(9), 2>;
inline constexpr auto sw_P0_007A_img = control_picture<rec::switches(8), 2>;
// switches(7) is flipped by annunciator_dimmer_click and described by annunciator_dimmer_tip.
inline constexpr auto annunciator_dimmer_img = control_picture<rec::switches(7), 2>;
inline constexpr auto sw_P0_005A_img = control_picture<rec::switches(6), 2>;
inline constexpr auto sw_P0_004A_img = control_picture<rec::switches(5), 2>;
inline constexpr auto sw_P0_003A_img = control_picture<rec::switches(3), 2>;
inline constexpr auto sw_P0_002A_img = control_picture<rec::switches(2), 2>;
inline constexpr auto sw_P0_001A_img = control_picture<rec::switches(0), 2>;

// ---- Lamps (family B) --------------------------------------------------------------------------
inline constexpr auto tshw_TBL47_lamp =
    lamp<rec::tbl_signal(29), rec::tbl_shown(29), lamp_family::B>;
// The console lamps take tbl indices 21 to 29, which follow the flight instruments' 0 to 20.
inline constexpr auto tshw_TBL45_lamp =
    lamp<rec::tbl_signal(28), rec::tbl_shown(28), lamp_family::B>;
// This lamp uses index 27, whose tooltip is named tsig_TBL46_tip, not after lmp24.
inline constexpr auto tshw_lmp24_lamp =
    lamp<rec::tbl_signal(27), rec::tbl_shown(27), lamp_family::B>;
inline constexpr auto tshw_TBL44_lamp =
    lamp<rec::tbl_signal(26), rec::tbl_shown(26), lamp_family::B>;
inline constexpr auto tshw_TBL43_lamp =
    lamp<rec::tbl_signal(25), rec::tbl_shown(25), lamp_family::B>;
inline constexpr auto tshw_TBL42_lamp =
    lamp<rec::tbl_signal(24), rec::tbl_shown(24), lamp_family::B>;
inline constexpr auto tshw_TBL24_lamp =
    lamp<rec::tbl_signal(23), rec::tbl_shown(23), lamp_family::B>;
inline constexpr auto tshw_TBL23_lamp =
    lamp<rec::tbl_signal(22), rec::tbl_shown(22), lamp_family::B>;
inline constexpr auto tshw_TBL22_lamp =
    lamp<rec::tbl_signal(21), rec::tbl_shown(21), lamp_family::B>;
// This lamp uses the lamp_signal and lamp_shown records rather than tbl records, at index 12. The
// overhead edge's family A lamps use indices 0 to 11 of the same arrays.
inline constexpr auto lshw_lmp22_lamp =
    lamp<rec::lamp_signal(12), rec::lamp_shown(12), lamp_family::B>;

// ---- Hotspot highlights ------------------------------------------------------------------------
inline constexpr auto hover_p0_1_img = highlight_picture<hover_p0_1>;
// The highlights read hover_p0_1 and hover_p0_5, which are values(24) and values(28).
// clear_view_highlights resets both together with the other hover records.
inline constexpr auto hover_p0_5_img = highlight_picture<hover_p0_5>;

// ---- Mouse -------------------------------------------------------------------------------------
inline constexpr auto hover_p0_1_click =
    view_hotspot<hover_p0_1, WINDOW_LEFT_WALL_VIEW, WINDOW_LIGHTS, WINDOW_MAIN_PANEL>;
// Each click flips its switch record. The click names use the same record mapping as the pictures
// above, for example sw_P0_004A with switches(5).
inline constexpr auto sw_P0_008A_click = toggle<rec::switches(9)>;
inline constexpr auto sw_P0_009A_click = toggle<rec::switches(10)>;
inline constexpr auto sw_P0_001A_click = toggle<rec::switches(0)>;
inline constexpr auto sw_P0_002A_click = toggle<rec::switches(2)>;
inline constexpr auto sw_P0_003A_click = toggle<rec::switches(3)>;
inline constexpr auto sw_P0_005A_click = toggle<rec::switches(6)>;
inline constexpr auto annunciator_dimmer_click = toggle<rec::switches(7)>;
inline constexpr auto sw_P0_007A_click = toggle<rec::switches(8)>;
inline constexpr auto sw_P0_004A_click = toggle<rec::switches(5)>;
// buttons(11) is a push button, pictured with 2 in control_picture like the switches.
inline constexpr auto lamp_test_btn_3_click = push_button<rec::buttons(11)>;

// ---- Tooltip texts -----------------------------------------------------------------------------
inline constexpr auto hover_p0_1_tip = text_tip<hover_p0_1>;
inline constexpr auto hover_p0_5_tip = text_tip<hover_p0_5>;
// Each switch tooltip reads the same record as that switch's picture and click.
inline constexpr auto sw_P0_008A_tip = text_tip<rec::switches(9)>;
inline constexpr auto sw_P0_009A_tip = text_tip<rec::switches(10)>;
inline constexpr auto sw_P0_001A_tip = text_tip<rec::switches(0)>;
inline constexpr auto sw_P0_002A_tip = text_tip<rec::switches(2)>;
inline constexpr auto sw_P0_003A_tip = text_tip<rec::switches(3)>;
inline constexpr auto sw_P0_005A_tip = text_tip<rec::switches(6)>;
inline constexpr auto annunciator_dimmer_tip = text_tip<rec::switches(7)>;
inline constexpr auto sw_P0_007A_tip = text_tip<rec::switches(8)>;
inline constexpr auto sw_P0_004A_tip = text_tip<rec::switches(5)>;
inline constexpr auto lsig_lmp22_tip = text_tip<rec::lamp_signal(12)>;
inline constexpr auto tsig_TBL22_tip = text_tip<rec::tbl_signal(21)>;
inline constexpr auto tsig_TBL23_tip = text_tip<rec::tbl_signal(22)>;
inline constexpr auto tsig_TBL24_tip = text_tip<rec::tbl_signal(23)>;
inline constexpr auto tsig_TBL42_tip = text_tip<rec::tbl_signal(24)>;
inline constexpr auto tsig_TBL43_tip = text_tip<rec::tbl_signal(25)>;
inline constexpr auto tsig_TBL44_tip = text_tip<rec::tbl_signal(26)>;
// tbl_signal(27) is the signal that tshw_lmp24_lamp shows.
inline constexpr auto tsig_TBL46_tip = text_tip<rec::tbl_signal(27)>;
inline constexpr auto tsig_TBL45_tip = text_tip<rec::tbl_signal(28)>;
inline constexpr auto tsig_TBL47_tip = text_tip<rec::tbl_signal(29)>;
inline constexpr auto readings_45_tip = text_tip<rec::readings(45)>;
inline constexpr auto readings_66_tip = text_tip<rec::readings(66)>;
inline constexpr auto lamp_test_btn_3_tip = text_tip<rec::buttons(11)>;

}  // namespace tarvik::main_view
