// The NAV receivers' pop-up textures of the 3D cockpit, with the names and the
// picture layout of the side walls' pop-ups: p6_10 and p7_11 the course readouts
// (386 x 193), p6_11 and p7_12 the receiver panels (483 x 193). Every picture
// follows its receiver's power condition as on the side walls; the knobs are
// separate textures (MPV02 to MPV09). NAV-2 uses NAV-1's drum and toggle strips.
#include "gauge_table.h"
#include "nav_receivers.h"

GAUGEHDR p6_10_header, p6_11_header, p7_11_header, p7_12_header;

namespace tarvik::vc {
namespace {

using side_walls::nav1;
using side_walls::nav2;
using side_walls::toggle_window_10024;

// A pop-up face: the lit background R, then the three face overlays from R + 4,
// each four frames.
template <class Nav>
constexpr auto face(ID background_bitmap) {
  return elements(background(background_bitmap), lit_picture(background_bitmap),
                  icon(background_bitmap + 4, {0, 0}, 4, Nav::powered_russian_face),
                  icon(background_bitmap + 8, {0, 0}, 4, Nav::unpowered_international_face),
                  icon(background_bitmap + 12, {0, 0}, 4, Nav::powered_international_face));
}

// Power pairs: unlit strip, then lit strip.
// clang-format off
template <class Nav>
constexpr auto course_readout(ID background_bitmap) {
  return elements(
      face<Nav>(background_bitmap),
      icon_pair(60081, 60097, {133, 35}, 16, Nav::course_100_img),
      icon_pair(60113, 60153, {171, 35}, 40, Nav::course_10_img),
      icon_pair(60193, 60233, {211, 35}, 40, Nav::course_1_img));
}

template <class Nav>
constexpr auto receiver_panel(ID background_bitmap) {
  return elements(
      face<Nav>(background_bitmap),
      icon_pair(60273, 60281, {181, 16}, 8, Nav::freq_100_img),
      icon_pair(60289, 60297, {204, 16}, 8, Nav::freq_10_img),
      icon_pair(60305, 60345, {227, 16}, 40, Nav::freq_1_img),
      icon_pair(60385, 60425, {250, 16}, 40, Nav::freq_0_1_img),
      icon_pair(60465, 60505, {286, 16}, 40, Nav::freq_0_01_img),
      icon_pair(60545, 60553, {94, 28}, 8, Nav::vor_dme_img),
      icon_pair(60561, 60569, {363, 28}, 8, Nav::power_switch_img));
}

// A click on the readout opens or closes the 2D NAV pop-up window.
constexpr auto course_readout_mouse =
    mouse_list(group({30, 30, 386, 193}, area(kClick, CURSOR_HAND, toggle_window_10024)));

template <class Nav>
constexpr auto receiver_tip = tooltip_table(
    Nav::vor_dme_tip, Nav::power_switch_tip, Nav::test_1_tip, Nav::test_2_tip, Nav::test_3_tip,
    Nav::khz_push_tip, Nav::mhz_counter_tip);

// The MHz knob's right button makes the 50 kHz steps: there is no kHz knob here.
template <class Nav>
constexpr auto receiver_panel_mouse = mouse_list(
    group({30, 30, 483, 193}, area(kClick, CURSOR_NONE, toggle_window_10024)),
    group({94, 28, 33, 49}, receiver_tip<Nav>(1), area(kClick, CURSOR_HAND, Nav::vor_dme_click)),
    group({363, 28, 33, 49}, receiver_tip<Nav>(2), area(kClick, CURSOR_HAND, Nav::power_switch_click)),
    group({152, 126, 42, 42}, receiver_tip<Nav>(3), area(kHeld, CURSOR_HAND, Nav::test_1_click)),
    group({223, 126, 42, 42}, receiver_tip<Nav>(4), area(kHeld, CURSOR_HAND, Nav::test_2_click)),
    group({297, 126, 42, 42}, receiver_tip<Nav>(5), area(kHeld, CURSOR_HAND, Nav::test_3_click)),
    group({349, 87, 90, 90}, receiver_tip<Nav>(6), area(kClick, CURSOR_HAND, Nav::khz_push_click)),
    group({20, 84, 150, 90}, receiver_tip<Nav>(7),
          area_at({0, 0, 75, 90}, kHeld, CURSOR_DOWNARROW, Nav::mhz_knob_down),
          area_at({75, 0, 75, 90}, kHeld, CURSOR_UPARROW, Nav::mhz_knob_up)));
// clang-format on

Gauge p6_10{p6_10_header, "p6_10", 386, course_readout<nav1>(60017), course_readout_mouse};
Gauge p7_11{p7_11_header, "p7_11", 386, course_readout<nav2>(60033), course_readout_mouse};
Gauge p6_11{p6_11_header, "p6_11", 483, receiver_panel<nav1>(60049), receiver_panel_mouse<nav1>};
Gauge p7_12{p7_12_header, "p7_12", 483, receiver_panel<nav2>(60065), receiver_panel_mouse<nav2>};

}  // namespace
}  // namespace tarvik::vc
