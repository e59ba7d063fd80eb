// p0_8: the captain's course and glide-path indicator enlarged, alone in its
// pop-up window: course card and needle, deviation bars, two flags and the
// course knob. A right click outside the knob closes the window.
#include "flight_instruments.h"
#include "gauge_table.h"
#include "popup_instruments.h"

GAUGEHDR p0_8_header;

namespace tarvik::main_view {
namespace {

constexpr auto course_needle = needle_geometry({151, 169}, {6, 6}, 0);

constexpr auto readings_62_popup_slider =
    lighting_variants_shown_if_equal<deviation_bar<rec::readings(62)>>;
constexpr auto readings_61_popup_slider =
    lighting_variants_shown_if_equal<deviation_bar<rec::readings(61)>>;
constexpr auto rd_Pri18_2_popup_card =
    lighting_variants_shown_if_equal<course_card_turn<rec::readings(60)>>;
constexpr auto rd_Pri18_2_popup_course_needle =
    lighting_variants_shown_if_equal<course_pointer<rec::readings(60), rec::readings(30)>>;

// clang-format off
constexpr auto p0_8_tip = tooltip_table(rd_Pri18_2_tip);

constexpr auto p0_8_elements = elements(
    background(18000),
    lit_picture(18001),
    icon(18010, {78, 94}, 16, course_glide_indicator_overlay),
    icon(18030, {171, 171}, 16, val_Pri18_1_img),
    icon(18050, {113, 130}, 16, val_Pri18_2_img),
    slider_variants(18070, {147, 79}, 0.25, 0, readings_62_popup_slider),
    slider_variants(18080, {48, 159}, 0, 0.25, readings_61_popup_slider),
    sprite_variants(18090, {27, 40}, 1, rd_Pri18_2_popup_card),
    static_picture(18100, {25, 39}, IMAGE_USE_ALPHA | IMAGE_USE_TRANSPARENCY),
    needle_variants(18110, course_needle, rd_Pri18_2_popup_course_needle),
    icon(18200, {232, 248}, 80, knb_Pri18_img),
    icon(18300, {40, 5}, 16, lit_background_cb),
    icon(18316, {224, 5}, 16, lit_background_cb));

constexpr auto p0_8_mouse = mouse_list(
    group({30, 30, 305, 313}, p0_8_tip(1),
          area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10012)),
    group({232, 248, 60, 60}, p0_8_tip(1),
          area_at({0, 0, 30, 60}, kHeld, CURSOR_DOWNARROW, course_knob_down),
          area_at({30, 0, 30, 60}, kHeld, CURSOR_UPARROW, course_knob_up)));
// clang-format on

Gauge p0_8{p0_8_header, "p0_8", 305, p0_8_elements, p0_8_mouse};

}  // namespace
}  // namespace tarvik::main_view
