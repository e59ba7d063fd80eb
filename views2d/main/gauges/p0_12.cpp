// p0_12: the vertical speed and turn indicator enlarged, alone in its pop-up
// window. A right click closes the window.
#include "flight_instruments.h"
#include "gauge_table.h"
#include "popup_instruments.h"

GAUGEHDR p0_12_header;

namespace tarvik::main_view {
namespace {

constexpr NEEDLE_ANGLE turn_scale[] = {{-1, 324}, {0, 0}, {1, 35}};
// The scale covers the whole dial: -30 and 30 meet at 90 degrees.
constexpr NEEDLE_ANGLE vertical_speed_scale[] = {{-30, 90}, {-20, 131}, {-10, 191},
                                                 {-5, 231}, {0, 270},   {5, 311},
                                                 {10, 349}, {20, 48},   {30, 90}};

constexpr auto readings_48_popup_needle =
    lighting_variants_shown_if_equal<inclinometer_ball<rec::readings(48)>>;
constexpr auto rd_Pri25_popup_needle =
    lighting_variants_shown_if_equal<value_of<rec::readings(47)>>;
constexpr auto rd_Pri45_popup_needle =
    lighting_variants_shown_if_equal<value_of<rec::readings(29)>>;

// clang-format off
constexpr auto p0_12_tip = tooltip_table(rd_Pri25_tip);

constexpr auto p0_12_elements = elements(
    background(22000),
    lit_picture(22001),
    needle_variants(22010, needle_geometry({135, 9}, {6, 6}, 0), readings_48_popup_needle),
    lit_picture(22020, {121, 192}),
    needle_variants(22030, needle_geometry({135, 224}, {6, 6}, 0, turn_scale),
                    rd_Pri25_popup_needle),
    needle_variants(22040, needle_geometry({135, 158}, {6, 6}, 0, vertical_speed_scale),
                    rd_Pri45_popup_needle),
    lit_picture(22050, {121, 143}),
    lit_picture(22060, {200, 8}),
    lit_picture(22070, {32, 8}));

constexpr auto p0_12_mouse = mouse_list(group(
    {30, 30, 262, 307}, p0_12_tip(1), area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10018)));
// clang-format on

Gauge p0_12{p0_12_header, "p0_12", 262, p0_12_elements, p0_12_mouse};

}  // namespace
}  // namespace tarvik::main_view
