// So72, the transponder control panel (476 wide). Its pictures exist in two
// artwork sets, of which conditions[10] picks one (set A while it is 0), and
// light by the lighting level; the four faces, one per set and lettering, are
// lit by their artwork alone. Every lever click sends the code to the host.
#include "startup_panels.h"

namespace tarvik::vc::startup_panels {

GAUGEHDR So72_header;

namespace {

constexpr PowerSet kSetA = PowerSet::unlit;
constexpr PowerSet kSetB = PowerSet::lit;

template <PowerSet Set, Lettering Shows>
constexpr PELEMENT_CALLBACK face =
    power_pair_picture<cond_So72, Set, kind_bodies::language_layer<Shows, Brightness::untouched>>;

// Pairs: set A, then set B.
// clang-format off
constexpr auto So72_elements = elements(
    background(37057),
    icon(37057, {0, 0}, 4, face<kSetA, Lettering::russian>),
    icon(37049, {0, 0}, 4, face<kSetA, Lettering::international>),
    icon(37053, {0, 0}, 4, face<kSetB, Lettering::russian>),
    icon(37045, {0, 0}, 4, face<kSetB, Lettering::international>),
    icon_pair(21041, 21001, {185, 139}, 40, xpdr_digit_1000_img),
    icon_pair(25041, 25001, {214, 139}, 40, xpdr_digit_100_img),
    icon_pair(29041, 29001, {239, 139}, 40, xpdr_digit_10_img),
    icon_pair(33041, 33001, {264, 139}, 40, xpdr_digit_1_img),
    icon_pair(5041, 5001, {125, 178}, 40, stp_So72_1_img),
    icon_pair(9041, 9001, {148, 178}, 40, stp_So72_2_img),
    icon_pair(13041, 13001, {319, 178}, 40, stp_So72_3_img),
    icon_pair(17041, 17001, {344, 178}, 40, stp_So72_4_img),
    icon_pair(1033, 1025, {376, 67}, 8, sw_So72_1_img),
    icon_pair(1013, 1001, {47, 131}, 12, artwork_sets<sw_So72_2, 3>));

constexpr auto So72_tip = tooltip_table(
    sw_So72_1_tip, sw_So72_2_tip, btn_So72_1_tip, btn_So72_2_tip, stp_So72_1_tip, stp_So72_2_tip,
    stp_So72_3_tip, stp_So72_4_tip, sel_So72_tip);

// A lever's upper half counts its digit down, the lower half up.
constexpr auto So72_mouse = mouse_list(
    group({376, 67, 42, 59}, So72_tip(1), area(kClick, kHand, sw_So72_1_click)),
    group({47, 131, 63, 112}, So72_tip(2), area(kClick, kHand, sw_So72_2_click)),
    group({65, 68, 60, 60}, So72_tip(3), area(kHeld, kHand, btn_So72_1_click)),
    group({370, 180, 60, 60}, So72_tip(4), area(kHeld, kHand, btn_So72_2_click)),
    group({125, 178, 13, 83}, So72_tip(5),
          area_at({0, 0, 13, 41}, kClick, kDown, xpdr_lever_1_down),
          area_at({0, 41, 13, 42}, kClick, kUp, xpdr_lever_1_up)),
    group({148, 178, 13, 83}, So72_tip(6),
          area_at({0, 0, 13, 41}, kClick, kDown, xpdr_lever_2_down),
          area_at({0, 41, 13, 42}, kClick, kUp, xpdr_lever_2_up)),
    group({319, 178, 13, 83}, So72_tip(7),
          area_at({0, 0, 13, 41}, kClick, kDown, xpdr_lever_3_down),
          area_at({0, 41, 13, 42}, kClick, kUp, xpdr_lever_3_up)),
    group({344, 178, 13, 83}, So72_tip(8),
          area_at({0, 0, 13, 41}, kClick, kDown, xpdr_lever_4_down),
          area_at({0, 41, 13, 42}, kClick, kUp, xpdr_lever_4_up)),
    group({148, 0, 180, 105}, So72_tip(9),
          area_at({0, 0, 90, 105}, kClick, kDown, sel_So72_down),
          area_at({90, 0, 90, 105}, kClick, kUp, sel_So72_up)));
// clang-format on

Gauge So72{So72_header, "So72", 476, So72_elements, So72_mouse};

}  // namespace
}  // namespace tarvik::vc::startup_panels
