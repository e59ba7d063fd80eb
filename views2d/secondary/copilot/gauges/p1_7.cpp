// p1_7: the co-pilot's course and glide-path indicator enlarged, alone in its
// pop-up window: course card and needle, deviation bars, two flags and the
// course knob, on the co-pilot's records. A right click outside the knob closes
// the window.
#include "copilot_panel.h"
#include "flight_instruments.h"
#include "gauge_table.h"
#include "popup_instruments.h"

GAUGEHDR p1_7_header;

namespace tarvik::copilot_view {
namespace {

using namespace main_view;

constexpr auto course_needle = needle_geometry({151, 169}, {6, 6}, 0);

// The flags and the knob picture are the instrument panel's.
constexpr auto values_62_popup_flag_img = values_62_flag_img;
constexpr auto values_63_popup_flag_img = values_63_flag_img;
constexpr auto knobs_7_popup_img = knobs_7_img;
constexpr auto readings_78_popup_slider =
    lighting_variants_shown_if_equal<deviation_bar<rec::readings(78)>>;
constexpr auto readings_77_popup_slider =
    lighting_variants_shown_if_equal<deviation_bar<rec::readings(77)>>;
constexpr auto rd_Pri46_3_popup_card =
    lighting_variants_shown_if_equal<course_card_turn<rec::readings(76)>>;
constexpr auto rd_Pri46_3_popup_course_needle =
    lighting_variants_shown_if_equal<course_pointer<rec::readings(76), rec::readings(30)>>;

// clang-format off
constexpr auto p1_7_tip = tooltip_table(rd_Pri46_3_tip);

constexpr auto p1_7_elements = elements(
    background(37000),
    lit_picture(37001),
    icon(37010, {78, 94}, 16, course_glide_indicator_overlay),
    icon(37030, {171, 171}, 16, values_62_popup_flag_img),
    icon(37050, {113, 130}, 16, values_63_popup_flag_img),
    slider_variants(37070, {147, 79}, 0.25, 0, readings_78_popup_slider),
    slider_variants(37080, {48, 159}, 0, 0.25, readings_77_popup_slider),
    sprite_variants(37090, {27, 40}, 1, rd_Pri46_3_popup_card),
    static_picture(37100, {25, 39}, IMAGE_USE_ALPHA | IMAGE_USE_TRANSPARENCY),
    needle_variants(37110, course_needle, rd_Pri46_3_popup_course_needle),
    icon(37200, {232, 248}, 80, knobs_7_popup_img),
    icon(37300, {40, 5}, 16, lit_background_cb),
    icon(37316, {224, 5}, 16, lit_background_cb));

constexpr auto p1_7_mouse = mouse_list(
    group({30, 30, 305, 313}, p1_7_tip(1),
          area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10122)),
    group({232, 248, 60, 60}, p1_7_tip(1),
          area_at({0, 0, 30, 60}, kHeld, CURSOR_DOWNARROW, course_knob_dec),
          area_at({30, 0, 30, 60}, kHeld, CURSOR_UPARROW, course_knob_inc)));
// clang-format on

Gauge p1_7{p1_7_header, "p1_7", 305, p1_7_elements, p1_7_mouse};

}  // namespace
}  // namespace tarvik::copilot_view
