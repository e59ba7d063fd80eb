// p0_7: the dual-needle radio magnetic indicator enlarged, alone in its pop-up
// window: compass card, two needles, and the two needle-source selectors with
// their labels. A right click outside the selectors closes the window.
#include "flight_instruments.h"
#include "gauge_table.h"
#include "popup_instruments.h"

// Draws the enlarged dual-needle indicator in its pop-up window and handles its selectors.
// readings[30] turns the compass card, and readings[59] and [58] turn the two needles. The labels
// and knobs are drawn from selectors[0] and [1]. Each selector's 42-pixel box is split into a
// 21-pixel left half that steps it down and a right half that steps it up.
GAUGEHDR p0_7_header;

namespace tarvik::main_view {
namespace {

// The card turns about point (95, 95) of its bitmap, centred at (131, 150) on the gauge. Both
// needles share one geometry that pivots at (6, 6).
constexpr auto card = needle_geometry({131, 150}, {95, 95}, 2);
constexpr auto needles = needle_geometry({132, 152}, {6, 6}, 2);

constexpr auto readings_30_popup_card =
    lighting_variants_shown_if_equal<compass_card<rec::readings(30)>>;
constexpr auto readings_59_popup_needle =
    lighting_variants_shown_if_equal<degrees_from_top<rec::readings(59)>>;
constexpr auto readings_58_popup_needle =
    lighting_variants_shown_if_equal<degrees_from_top<rec::readings(58)>>;

// clang-format off
constexpr auto p0_7_tip = tooltip_table(rd_Pri26_tip);

// As on the other gauges, IDs step by frame count: the labels use 17100 + 24 = 17124, and the
// knobs use 17150 + 16 = 17166.
constexpr auto p0_7_elements = elements(
    background(17000),
    lit_picture(17001),
    needle_variants(17010, card, readings_30_popup_card),
    needle_variants(17020, needles, readings_59_popup_needle),
    needle_variants(17030, needles, readings_58_popup_needle),
    icon(17040, {118, 137}, 16, lit_background_cb),
    icon(17100, {68, 287}, 24, rmi_source_label_img<rec::selectors(0)>),
    icon(17124, {131, 287}, 24, rmi_source_label_img<rec::selectors(1)>),
    icon(17150, {33, 242}, 16, rmi_selector_knob_img<rec::selectors(0)>),
    icon(17166, {188, 242}, 16, rmi_selector_knob_img<rec::selectors(1)>),
    icon(17200, {23, 6}, 16, lit_background_cb),
    icon(17216, {197, 6}, 16, lit_background_cb));

// The right-click box is 262 wide, matching the gauge width given to p0_7.
constexpr auto p0_7_mouse = mouse_list(
    group({30, 30, 262, 327}, p0_7_tip(1),
          area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10011)),
    group({33, 242, 42, 42}, p0_7_tip(1),
          area_at({0, 0, 21, 42}, MOUSE_CLICKS, CURSOR_DOWNARROW, selectors_0_down),
          area_at({21, 0, 21, 42}, MOUSE_CLICKS, CURSOR_UPARROW, selectors_0_up)),
    group({188, 242, 42, 42}, p0_7_tip(1),
          area_at({0, 0, 21, 42}, MOUSE_CLICKS, CURSOR_DOWNARROW, selectors_1_down),
          area_at({21, 0, 21, 42}, MOUSE_CLICKS, CURSOR_UPARROW, selectors_1_up)));
// clang-format on

Gauge p0_7{p0_7_header, "p0_7", 262, p0_7_elements, p0_7_mouse};

}  // namespace
}  // namespace tarvik::main_view
