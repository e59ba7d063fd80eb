// tarvik_vc9: the click spots, one lever texture per switch of the 2D panels
// (Pn_nnnA on panel Pn), and the selector knobs glt1 to glt7. A click on a lever
// works the same switch record as the 2D panel's switch, so every view shows
// the new position.
#pragma once

#include "texture_gauges.h"

namespace tarvik::vc {

// Every lever shares one strip of four lighting frames, 20 x 96.
inline constexpr ID kLeverStrip = 1009;
inline constexpr UINT32 kLeverWidth = 20;
inline constexpr SINT32 kLeverHeight = 96;
// Every knob shares one strip of four lighting frames, 104 x 150.
inline constexpr ID kKnobStrip = 25001;
inline constexpr UINT32 kKnobWidth = 104;
inline constexpr SINT32 kKnobHeight = 150;

// A lever texture without a mouse area.
constexpr TextureRow lever_texture(PCSTRINGZ name) {
  return lit_texture(name, kLeverStrip, kLeverWidth);
}
// A lever that flips switches[Switch] (1 when its committed value is 0, else
// 0), under the switch's tooltip.
template <int Switch>
constexpr TextureRow lever(PCSTRINGZ name) {
  return lever_texture(name).with(click_area(
      kLeverHeight, MOUSE_CLICKS, toggle<rec::switches(Switch)>, text_tip<rec::switches(Switch)>));
}
// A lever of a multi-position switch: a click brings it back to 0; the main
// panel's zone areas set its other positions.
template <int Switch>
constexpr TextureRow lever_to_off(PCSTRINGZ name) {
  return lever_texture(name).with(click_area(kLeverHeight, MOUSE_CLICKS,
                                             set_area<rec::switches(Switch), 0>,
                                             text_tip<rec::switches(Switch)>));
}
// A knob's one area: a left click turns its selector down one position, a right
// click up; the selector's limits clamp or wrap it.
template <IntRecord Selector>
inline constexpr PMOUSE_FUNCTION glt_knob =
    by_button<kind_bodies::step_area<Selector, -1>, kind_bodies::step_area<Selector, +1>>;

// A knob that turns selectors[Selector].
template <int Selector>
constexpr TextureRow knob(PCSTRINGZ name) {
  return lit_texture(name, kKnobStrip, kKnobWidth)
      .with(click_area(kKnobHeight, MOUSE_CLICKS, glt_knob<rec::selectors(Selector)>,
                       text_tip<rec::selectors(Selector)>));
}

// Where a panel's switches run in one block, lever Pn_nnnA flips switches[Pn + nnn].
inline constexpr int P4 = 45;
inline constexpr int P5 = 86;
inline constexpr int P6 = 105;
inline constexpr int P7 = 116;
inline constexpr int P8 = 126;
inline constexpr int P9 = 162;

// clang-format off
inline constexpr TextureRow vc9_click_spots[] = {
    // Main panel (P0): one by one.
    lever<0>("P0_001A"),
    lever<2>("P0_002A"),
    lever<3>("P0_003A"),
    lever<5>("P0_004A"),
    lever<6>("P0_005A"),
    lever<7>("P0_006A"),
    lever<8>("P0_007A"),
    lever<9>("P0_008A"),
    lever<10>("P0_009A"),
    lever_texture("P0_010A"),
    // Co-pilot's view (P1): one by one; the multi-position switches only go back to 0.
    lever_to_off<12>("P1_001A"),
    lever<13>("P1_002A"),
    lever<14>("P1_003A"),
    lever<16>("P1_004A"),
    lever<17>("P1_005A"),
    lever<18>("P1_006A"),
    lever<20>("P1_007A"),
    lever<22>("P1_008A"),
    lever_to_off<24>("P1_009A"),
    lever<25>("P1_010A"),
    lever_to_off<26>("P1_011A"),
    lever_to_off<27>("P1_012A"),
    lever_to_off<28>("P1_013A"),
    lever_to_off<29>("P1_014A"),
    lever<30>("P1_015A"),
    lever<31>("P1_016A"),
    lever<32>("P1_017A"),
    lever<34>("P1_018A"),
    lever<35>("P1_019A"),
    lever<36>("P1_020A"),
    lever<36>("P1_021A"),
    lever<38>("P1_022A"),
    lever<39>("P1_023A"),
    lever<40>("P1_024A"),
    // Pedestal (P4): switches[P4 + nnn].
    lever<P4 + 1>("P4_001A"),
    lever<P4 + 2>("P4_002A"),
    lever<P4 + 3>("P4_003A"),
    lever<P4 + 4>("P4_004A"),
    lever<P4 + 5>("P4_005A"),
    lever<P4 + 6>("P4_006A"),
    lever<P4 + 7>("P4_007A"),
    lever<P4 + 8>("P4_008A"),
    lever<P4 + 9>("P4_009A"),
    lever<P4 + 10>("P4_010A"),
    lever<P4 + 12>("P4_012A"),
    lever<P4 + 13>("P4_013A"),
    lever<P4 + 15>("P4_015A"),
    lever<P4 + 16>("P4_016A"),
    lever<P4 + 17>("P4_017A"),
    lever<P4 + 18>("P4_018A"),
    lever<P4 + 19>("P4_019A"),
    lever<P4 + 20>("P4_020A"),
    lever_texture("P4_023A"),
    lever_texture("P4_024A"),
    // Overhead panel (P5): switches[P5 + nnn].
    lever_texture("P5_003A"),
    lever_texture("P5_004A"),
    lever<P5 + 5>("P5_005A"),
    lever<P5 + 6>("P5_006A"),
    lever<P5 + 7>("P5_007A"),
    lever_texture("P5_008A"),
    lever_texture("P5_009A"),
    lever_texture("P5_010A"),
    lever<P5 + 11>("P5_011A"),
    lever<P5 + 12>("P5_012A"),
    lever<P5 + 13>("P5_013A"),
    lever<P5 + 14>("P5_014A"),
    lever<P5 + 15>("P5_015A"),
    // Left side wall (P6): switches[P6 + nnn].
    lever<P6 + 1>("P6_001A"),
    lever<P6 + 6>("P6_006A"),
    lever_texture("P6_007A"),
    lever<P6 + 8>("P6_008A"),
    lever_texture("P6_009A"),
    lever_texture("P6_010A"),
    // Right side wall (P7): switches[P7 + nnn].
    lever<P7 + 3>("P7_003A"),
    lever<P7 + 4>("P7_004A"),
    lever<P7 + 5>("P7_005A"),
    lever<P7 + 7>("P7_007A"),
    lever<P7 + 8>("P7_008A"),
    lever<P7 + 9>("P7_009A"),
    lever<P7 + 10>("P7_010A"),
    // Left circuit-breaker panel (P8): switches[P8 + nnn]; P8_005A is the lamp-test power.
    lever<P8 + 1>("P8_001A"),
    lever<P8 + 2>("P8_002A"),
    lever<P8 + 3>("P8_003A"),
    lever<P8 + 4>("P8_004A"),
    lever<P8 + 5>("P8_005A"),
    lever<P8 + 6>("P8_006A"),
    lever<P8 + 7>("P8_007A"),
    lever<P8 + 8>("P8_008A"),
    lever<P8 + 9>("P8_009A"),
    lever<P8 + 10>("P8_010A"),
    lever<P8 + 11>("P8_011A"),
    lever<P8 + 12>("P8_012A"),
    lever<P8 + 13>("P8_013A"),
    lever<P8 + 14>("P8_014A"),
    lever<P8 + 15>("P8_015A"),
    lever<P8 + 16>("P8_016A"),
    lever<P8 + 17>("P8_017A"),
    lever<P8 + 18>("P8_018A"),
    lever<P8 + 19>("P8_019A"),
    lever<P8 + 20>("P8_020A"),
    lever<P8 + 21>("P8_021A"),
    lever<P8 + 22>("P8_022A"),
    lever<P8 + 23>("P8_023A"),
    lever<P8 + 24>("P8_024A"),
    lever<P8 + 25>("P8_025A"),
    lever<P8 + 26>("P8_026A"),
    lever<P8 + 27>("P8_027A"),
    lever<P8 + 28>("P8_028A"),
    lever<P8 + 29>("P8_029A"),
    lever<P8 + 30>("P8_030A"),
    lever<P8 + 31>("P8_031A"),
    lever<P8 + 32>("P8_032A"),
    lever<P8 + 33>("P8_033A"),
    lever<P8 + 34>("P8_034A"),
    lever<P8 + 35>("P8_035A"),
    lever<P8 + 36>("P8_036A"),
    // Right circuit-breaker panel (P9): switches[P9 + nnn].
    lever<P9 + 1>("P9_001A"),
    lever<P9 + 2>("P9_002A"),
    lever<P9 + 3>("P9_003A"),
    lever<P9 + 4>("P9_004A"),
    lever<P9 + 5>("P9_005A"),
    lever<P9 + 6>("P9_006A"),
    lever<P9 + 7>("P9_007A"),
    lever<P9 + 8>("P9_008A"),
    lever<P9 + 9>("P9_009A"),
    lever<P9 + 10>("P9_010A"),
    lever<P9 + 11>("P9_011A"),
    lever<P9 + 12>("P9_012A"),
    lever<P9 + 13>("P9_013A"),
    lever<P9 + 14>("P9_014A"),
    lever<P9 + 15>("P9_015A"),
    lever<P9 + 16>("P9_016A"),
    lever<P9 + 17>("P9_017A"),
    lever<P9 + 18>("P9_018A"),
    lever<P9 + 19>("P9_019A"),
    lever<P9 + 20>("P9_020A"),
    lever<P9 + 21>("P9_021A"),
    lever<P9 + 22>("P9_022A"),
    lever<P9 + 23>("P9_023A"),
    lever<P9 + 24>("P9_024A"),
    lever<P9 + 25>("P9_025A"),
    lever<P9 + 26>("P9_026A"),
    lever<P9 + 27>("P9_027A"),
    lever<P9 + 28>("P9_028A"),
    lever<P9 + 29>("P9_029A"),
    lever<P9 + 30>("P9_030A"),
    lever<P9 + 31>("P9_031A"),
    lever<P9 + 32>("P9_032A"),
    lever<P9 + 33>("P9_033A"),
    lever<P9 + 34>("P9_034A"),
    lever<P9 + 35>("P9_035A"),
    lever<P9 + 36>("P9_036A"),
    // Selector knobs.
    knob<30>("glt1"),
    knob<33>("glt2"),
    knob<31>("glt3"),
    knob<2>("glt4"),
    knob<3>("glt5"),
    knob<4>("glt6"),
    knob<5>("glt7"),
};
// clang-format on

extern TextureGauges<vc9_click_spots> vc9_click_spot_gauges;

}  // namespace tarvik::vc
