// The centre engine panel: stabiliser and flap indicators, exhaust-gas
// temperature, engine-speed and triple gauges, the fire lamp, three warning
// lamps and the gear and flap warning panel with its lamp-test knob. The
// co-pilot's engine panel is built from the same callbacks and scales.
#pragma once

#include "flight_instruments.h"
#include "gauge_table.h"
#include "kinds.h"
#include "lamp.h"
#include "panel_windows.h"

namespace tarvik::main_view {

// ---- Needles ---------------------------------------------------------------------------------

namespace engine_panel_bodies {
constexpr double first_frame(AircraftState&) { return 0; }
}  // namespace engine_panel_bodies

// Without instrument power (switches[53]) the stabiliser rests at -3 and the flaps at 0.
inline constexpr auto rd_PRI_COV_STAB_needle =
    powered_lighting_variants<rec::switches(53), -3.0, value_of<rec::readings(22)>>;
inline constexpr auto rd_PRI_COV_FLAPS_needle =
    powered_lighting_variants<rec::switches(53), 0.0, value_of<rec::readings(26)>>;
// Exhaust-gas temperature readings[23]-[25], engine speed [16]-[21], triple gauges [7]-[15].
template <int Reading>
inline constexpr auto engine_needle = lighting_variants<value_of<rec::readings(Reading)>>;

// A needle cap: frame 0 of the cap drawn at its lighting level.
inline constexpr auto lit_variant_icon = lighting_variants<engine_panel_bodies::first_frame>;

// Scales: value -> clock angle from 12 o'clock. One table per kind of dial.
inline constexpr NEEDLE_ANGLE stabiliser_scale[] = {{-9, 32}, {-7, 49}, {-5, 67}, {-3, 88},
                                                    {-1, 97}, {1, 108}, {3, 118}};
inline constexpr NEEDLE_ANGLE flaps_scale[] = {{0, 33}, {20, 73}, {35, 97}};
inline constexpr NEEDLE_ANGLE exhaust_gas_scale[] = {{0, 241}, {300, 320}, {600, 42}, {900, 117}};
inline constexpr NEEDLE_ANGLE engine_speed_scale[] = {{0, 58},   {20, 120}, {40, 180}, {60, 240},
                                                      {80, 300}, {95, 344}, {100, 360}};
inline constexpr NEEDLE_ANGLE triple_upper_scale[] = {{-10, 288}, {0, 292}, {50, 358}, {100, 65}};
inline constexpr NEEDLE_ANGLE triple_lower_left_scale[] = {{8, 18},  {6, 51},  {4, 87},
                                                           {2, 124}, {0, 159}, {-10, 166}};
inline constexpr NEEDLE_ANGLE triple_lower_right_scale[] = {{-100, 203}, {-50, 210}, {0, 242},
                                                            {50, 272},   {100, 301}, {150, 333}};

// ---- Lamps -------------------------------------------------------------------------------------
// Fire lamp and warning lamps (family B); tbl_signal[14] is the flight-instrument
// panel's tshw_TBL15_lamp.
inline constexpr auto tshw_TBL53_lamp =
    lamp<rec::tbl_signal(35), rec::tbl_shown(35), lamp_family::B>;
inline constexpr auto tshw_TBL52_lamp =
    lamp<rec::tbl_signal(34), rec::tbl_shown(34), lamp_family::B>;
inline constexpr auto tshw_TBL51_lamp =
    lamp<rec::tbl_signal(33), rec::tbl_shown(33), lamp_family::B>;
// Gear and flap warning panel (family C).
template <int K>
inline constexpr auto gear_flap_lamp =
    lamp<rec::lamp2_signal(K), rec::lamp2_shown(K), lamp_family::C>;
inline constexpr auto l2shw_Pri35_8_lamp = gear_flap_lamp<7>;
inline constexpr auto l2shw_Pri35_7_lamp = gear_flap_lamp<6>;
inline constexpr auto l2shw_Pri35_6_lamp = gear_flap_lamp<5>;
inline constexpr auto l2shw_Pri35_5_lamp = gear_flap_lamp<4>;
inline constexpr auto l2shw_Pri35_4_lamp = gear_flap_lamp<3>;
inline constexpr auto l2shw_Pri35_3_lamp = gear_flap_lamp<2>;
inline constexpr auto l2shw_Pri35_2_lamp = gear_flap_lamp<1>;
inline constexpr auto l2shw_Pri35_1_lamp = gear_flap_lamp<0>;

// ---- Controls ---------------------------------------------------------------------------
inline constexpr auto btn_Pri40_img = control_picture<rec::buttons(12), 2>;
inline constexpr auto btn_Pri40_click = push_button<rec::buttons(12)>;
inline constexpr auto lamp_test_btn_2_click = push_button<rec::buttons(10)>;
// The caution placard beside the panel.
inline constexpr auto toggle_window_10023 = toggle_window<WINDOW_PLACARD>;

// ---- Tooltips ---------------------------------------------------------------------------
inline constexpr auto lamp_test_btn_2_tip = text_tip<rec::buttons(10)>;
inline constexpr auto tsig_TBL51_tip = text_tip<rec::tbl_signal(33)>;
inline constexpr auto tsig_TBL52_tip = text_tip<rec::tbl_signal(34)>;
inline constexpr auto tsig_TBL53_tip = text_tip<rec::tbl_signal(35)>;
inline constexpr auto l2sig_Pri35_1_tip = text_tip<rec::lamp2_signal(0)>;
inline constexpr auto l2sig_Pri35_2_tip = text_tip<rec::lamp2_signal(1)>;
inline constexpr auto l2sig_Pri35_3_tip = text_tip<rec::lamp2_signal(2)>;
inline constexpr auto l2sig_Pri35_4_tip = text_tip<rec::lamp2_signal(3)>;
inline constexpr auto l2sig_Pri35_5_tip = text_tip<rec::lamp2_signal(4)>;
inline constexpr auto l2sig_Pri35_6_tip = text_tip<rec::lamp2_signal(5)>;
inline constexpr auto l2sig_Pri35_7_tip = text_tip<rec::lamp2_signal(6)>;
inline constexpr auto l2sig_Pri35_8_tip = text_tip<rec::lamp2_signal(7)>;
inline constexpr auto rd_PRI_COV_STAB_tip = text_tip<rec::readings(22)>;
inline constexpr auto rd_PRI_COV_FLAPS_tip = text_tip<rec::readings(26)>;
inline constexpr auto readings_23_tip = text_tip<rec::readings(23)>;
inline constexpr auto readings_24_tip = text_tip<rec::readings(24)>;
inline constexpr auto readings_25_tip = text_tip<rec::readings(25)>;
inline constexpr auto rd_Pri41_1_tip = text_tip<rec::readings(16)>;
inline constexpr auto rd_Pri41_2_tip = text_tip<rec::readings(18)>;
inline constexpr auto rd_Pri41_3_tip = text_tip<rec::readings(20)>;
inline constexpr auto rd_Pri42_1_tip = text_tip<rec::readings(7)>;
inline constexpr auto rd_Pri42_2_tip = text_tip<rec::readings(10)>;
inline constexpr auto rd_Pri42_3_tip = text_tip<rec::readings(13)>;

// ---- The engine instruments' element chain --------------------------------------------------
// Both centre engine panels draw the dials alike: one lighting level at a time (3 down to 0), the
// exhaust-gas, engine-speed and triple gauges, each right, middle then left dial, its needles
// then its cap. `origin` places the chain on the gauge (the captain's panel at (0, 0)) and
// `bitmaps` is the gauge's bitmap block: variant k of an element uses its bitmap + k.
namespace engine_panel_layout {
constexpr PIXPOINT at(PIXPOINT origin, int x, int y) { return placed(origin, {x, y}); }

template <std::size_t N>
constexpr NeedleGeometry dial(PIXPOINT origin, int x, int y, PIXPOINT pivot,
                              const NEEDLE_ANGLE (&scale)[N]) {
  return needle_geometry(at(origin, x, y), pivot, 18, scale);
}

// clang-format off
constexpr ElementRows<6> exhaust_gas_layer(PIXPOINT o, ID b, int k) {
  return {needle(b + 300 + k, dial(o, 321, 345, {5, 5}, exhaust_gas_scale), engine_needle<25>[k]),
          icon(b + 304 + k, at(o, 304, 328), 1, lit_variant_icon[k]),
          needle(b + 310 + k, dial(o, 214, 345, {5, 5}, exhaust_gas_scale), engine_needle<24>[k]),
          icon(b + 314 + k, at(o, 198, 329), 1, lit_variant_icon[k]),
          needle(b + 320 + k, dial(o, 110, 345, {5, 5}, exhaust_gas_scale), engine_needle<23>[k]),
          icon(b + 324 + k, at(o, 92, 328), 1, lit_variant_icon[k])};
}

constexpr ElementRows<9> engine_speed_layer(PIXPOINT o, ID b, int k) {
  return {needle(b + 400 + k, dial(o, 361, 464, {6, 4}, engine_speed_scale), engine_needle<20>[k]),
          needle(b + 404 + k, dial(o, 361, 464, {6, 4}, engine_speed_scale), engine_needle<21>[k]),
          icon(b + 408 + k, at(o, 354, 458), 1, lit_variant_icon[k]),
          needle(b + 420 + k, dial(o, 214, 464, {6, 4}, engine_speed_scale), engine_needle<18>[k]),
          needle(b + 424 + k, dial(o, 214, 464, {6, 4}, engine_speed_scale), engine_needle<19>[k]),
          icon(b + 428 + k, at(o, 207, 458), 1, lit_variant_icon[k]),
          needle(b + 440 + k, dial(o, 67, 464, {6, 4}, engine_speed_scale), engine_needle<16>[k]),
          needle(b + 444 + k, dial(o, 67, 464, {6, 4}, engine_speed_scale), engine_needle<17>[k]),
          icon(b + 448 + k, at(o, 61, 458), 1, lit_variant_icon[k])};
}

constexpr ElementRows<12> triple_gauge_layer(PIXPOINT o, ID b, int k) {
  return {needle(b + 500 + k, dial(o, 362, 614, {4, 3}, triple_upper_scale), engine_needle<13>[k]),
          needle(b + 504 + k, dial(o, 326, 646, {4, 3}, triple_lower_left_scale), engine_needle<14>[k]),
          needle(b + 508 + k, dial(o, 400, 646, {4, 3}, triple_lower_right_scale), engine_needle<15>[k]),
          icon(b + 512 + k, at(o, 309, 596), 1, lit_variant_icon[k]),
          needle(b + 520 + k, dial(o, 214, 614, {4, 3}, triple_upper_scale), engine_needle<10>[k]),
          needle(b + 524 + k, dial(o, 178, 646, {4, 3}, triple_lower_left_scale), engine_needle<11>[k]),
          needle(b + 528 + k, dial(o, 252, 646, {4, 3}, triple_lower_right_scale), engine_needle<12>[k]),
          icon(b + 532 + k, at(o, 163, 596), 1, lit_variant_icon[k]),
          needle(b + 540 + k, dial(o, 68, 614, {4, 3}, triple_upper_scale), engine_needle<7>[k]),
          needle(b + 544 + k, dial(o, 32, 646, {4, 3}, triple_lower_left_scale), engine_needle<8>[k]),
          needle(b + 548 + k, dial(o, 106, 646, {4, 3}, triple_lower_right_scale), engine_needle<9>[k]),
          icon(b + 552 + k, at(o, 16, 595), 1, lit_variant_icon[k])};
}
// clang-format on
}  // namespace engine_panel_layout

// The stabiliser and flap dials, placed like the engine instruments.
constexpr NeedleGeometry stabiliser_dial(PIXPOINT origin) {
  return engine_panel_layout::dial(origin, 92, 242, {4, 4}, stabiliser_scale);
}
constexpr NeedleGeometry flaps_dial(PIXPOINT origin) {
  return engine_panel_layout::dial(origin, 322, 241, {4, 4}, flaps_scale);
}

constexpr auto engine_instrument_elements(PIXPOINT origin, ID bitmaps) {
  using namespace engine_panel_layout;
  return elements(exhaust_gas_layer(origin, bitmaps, 3), exhaust_gas_layer(origin, bitmaps, 2),
                  exhaust_gas_layer(origin, bitmaps, 1), exhaust_gas_layer(origin, bitmaps, 0),
                  engine_speed_layer(origin, bitmaps, 3), engine_speed_layer(origin, bitmaps, 2),
                  engine_speed_layer(origin, bitmaps, 1), engine_speed_layer(origin, bitmaps, 0),
                  triple_gauge_layer(origin, bitmaps, 3), triple_gauge_layer(origin, bitmaps, 2),
                  triple_gauge_layer(origin, bitmaps, 1), triple_gauge_layer(origin, bitmaps, 0));
}

// ---- The rest of the panel's table rows -----------------------------------------------------
// Both centre engine panels list the panel alike, placed by `origin` and drawn from the gauge's
// bitmap block `bitmaps` like the engine instruments.

// The tooltip table: the gauge's two view hotspots (1, 2), then the panel's push button and lamp
// test (3, 4), lamps (5-16) and dials (17-27).
using EnginePanelTooltips = TooltipTable<27>;
constexpr EnginePanelTooltips engine_panel_tooltips(PTOOLTIP_TEXT_CALLBACK first_hotspot,
                                                    PTOOLTIP_TEXT_CALLBACK second_hotspot) {
  // clang-format off
  return tooltip_table(
      first_hotspot, second_hotspot, btn_Pri40_tip, lamp_test_btn_2_tip,  // 1-4
      tsig_TBL51_tip, tsig_TBL52_tip, tsig_TBL53_tip, tsig_TBL15_tip,      // 5-8
      l2sig_Pri35_1_tip, l2sig_Pri35_2_tip, l2sig_Pri35_3_tip, l2sig_Pri35_4_tip,  // 9-16
      l2sig_Pri35_5_tip, l2sig_Pri35_6_tip, l2sig_Pri35_7_tip, l2sig_Pri35_8_tip,
      rd_PRI_COV_STAB_tip, rd_PRI_COV_FLAPS_tip,          // 17, 18
      readings_23_tip, readings_24_tip, readings_25_tip,  // 19-21
      rd_Pri41_1_tip, rd_Pri41_2_tip, rd_Pri41_3_tip,     // 22-24
      rd_Pri42_1_tip, rd_Pri42_2_tip, rd_Pri42_3_tip);    // 25-27
  // clang-format on
}

// The push button, the fire and warning lamps, the gear and flap warning panel, the stabiliser
// and flap dials with their caps, then the engine instruments. The flaps' needle is the gauge's
// own: the co-pilot's shows the flaps also without instrument power.
constexpr auto engine_panel_elements(PIXPOINT origin, ID bitmaps,
                                     const std::array<PELEMENT_CALLBACK, 4>& flaps_needle) {
  // clang-format off
  return elements(
      icon(bitmaps + 20, placed(origin, {3, 361}), 8, btn_Pri40_img),
      icon(bitmaps + 30, placed(origin, {365, 338}), 12, tshw_TBL15_lamp),
      icon(bitmaps + 42, placed(origin, {365, 291}), 12, tshw_TBL53_lamp),
      icon(bitmaps + 54, placed(origin, {365, 245}), 12, tshw_TBL52_lamp),
      icon(bitmaps + 66, placed(origin, {3, 244}), 12, tshw_TBL51_lamp),
      icon(bitmaps + 100, placed(origin, {232, 233}), 12, l2shw_Pri35_8_lamp),
      icon(bitmaps + 112, placed(origin, {208, 222}), 12, l2shw_Pri35_7_lamp),
      icon(bitmaps + 124, placed(origin, {187, 233}), 12, l2shw_Pri35_6_lamp),
      icon(bitmaps + 136, placed(origin, {253, 199}), 12, l2shw_Pri35_5_lamp),
      icon(bitmaps + 148, placed(origin, {232, 199}), 12, l2shw_Pri35_4_lamp),
      icon(bitmaps + 160, placed(origin, {208, 192}), 12, l2shw_Pri35_3_lamp),
      icon(bitmaps + 172, placed(origin, {187, 199}), 12, l2shw_Pri35_2_lamp),
      icon(bitmaps + 184, placed(origin, {139, 199}), 12, l2shw_Pri35_1_lamp),
      needle_variants(bitmaps + 200, stabiliser_dial(origin), rd_PRI_COV_STAB_needle),
      lit_picture(bitmaps + 210, placed(origin, {70, 211})),
      needle_variants(bitmaps + 220, flaps_dial(origin), flaps_needle),
      lit_picture(bitmaps + 230, placed(origin, {302, 209})),
      engine_instrument_elements(origin, bitmaps));
  // clang-format on
}

// The dials' tooltip groups.
constexpr auto engine_panel_dial_labels(PIXPOINT origin, const EnginePanelTooltips& tip) {
  // clang-format off
  return mouse_groups(
      group(placed_box(origin, {68, 209, 60, 60}), tip(17)),
      group(placed_box(origin, {300, 209, 60, 60}), tip(18)),
      group(placed_box(origin, {69, 304, 80, 80}), tip(19)),
      group(placed_box(origin, {173, 304, 80, 80}), tip(20)),
      group(placed_box(origin, {280, 304, 80, 80}), tip(21)),
      group(placed_box(origin, {-3, 393, 140, 140}), tip(22)),
      group(placed_box(origin, {143, 393, 140, 140}), tip(23)),
      group(placed_box(origin, {291, 393, 140, 140}), tip(24)),
      group(placed_box(origin, {-3, 555, 140, 140}), tip(25)),
      group(placed_box(origin, {144, 555, 140, 140}), tip(26)),
      group(placed_box(origin, {291, 555, 140, 140}), tip(27)));
  // clang-format on
}

// The lamps' tooltip groups: the fire and warning lamps, then the gear and flap warning panel.
constexpr auto engine_panel_lamp_labels(PIXPOINT origin, const EnginePanelTooltips& tip) {
  // clang-format off
  return mouse_groups(
      group(placed_box(origin, {3, 245, 64, 46}), tip(5)),
      group(placed_box(origin, {365, 245, 65, 46}), tip(6)),
      group(placed_box(origin, {365, 291, 65, 47}), tip(7)),
      group(placed_box(origin, {365, 338, 65, 48}), tip(8)),
      group(placed_box(origin, {139, 199, 48, 36}), tip(9)),
      group(placed_box(origin, {187, 199, 21, 34}), tip(10)),
      group(placed_box(origin, {208, 192, 24, 30}), tip(11)),
      group(placed_box(origin, {232, 199, 21, 34}), tip(12)),
      group(placed_box(origin, {253, 199, 43, 34}), tip(13)),
      group(placed_box(origin, {187, 233, 21, 26}), tip(14)),
      group(placed_box(origin, {208, 222, 24, 37}), tip(15)),
      group(placed_box(origin, {232, 233, 21, 26}), tip(16)));
  // clang-format on
}

}  // namespace tarvik::main_view
