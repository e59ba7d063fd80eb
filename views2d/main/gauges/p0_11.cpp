// p0_11: the attitude indicator enlarged, alone in its pop-up window, with its
// push button and knob. A right click outside them closes the window.
#include "flight_instruments.h"
#include "gauge_table.h"
#include "popup_instruments.h"

// Declared at global scope, outside the anonymous namespace, and passed by reference to the Gauge
// at the end of the file.
GAUGEHDR p0_11_header;

namespace tarvik::main_view {
namespace {

// values(29) is also the index behind values_29_horizon, the strip of p0_4's main attitude
// indicator.
constexpr auto values_29_popup_horizon =
    lighting_variants_shown_if_equal<horizon_strip<rec::values(29)>>;
constexpr auto readings_39_popup_needle =
    lighting_variants_shown_if_equal<value_of<rec::readings(39)>>;
constexpr auto readings_41_popup_needle =
    lighting_variants_shown_if_equal<inclinometer_ball<rec::readings(41)>>;
constexpr auto rd_Pri17_popup_needle =
    lighting_variants_shown_if_equal<value_of<rec::readings(40)>>;
// knob_turn over knobs(0) turns the knob picture; knobs_0_down and knobs_0_up in the mouse list
// change the same knob.
constexpr auto knobs_0_popup_needle = lighting_variants_shown_if_equal<knob_turn<rec::knobs(0)>>;

// clang-format off
constexpr auto p0_11_tip = tooltip_table(rd_Pri17_tip, btn_KNB03_tip, knb_Ovc08_tip);

// The horizon strip comes right after the lit picture, so every later picture and needle is drawn
// over it; its range runs symmetrically from -282 to 282, the same range the horizons on p0_4 use.
constexpr auto p0_11_elements = elements(
    background(21000),
    lit_picture(21001),
    moving_image_variants(21010, {86, 75}, -282, 282, values_29_popup_horizon),
    needle_variants(21020, needle_geometry({104, 133}, {6, 6}, 0), readings_39_popup_needle),
    lit_picture(21030, {86, 54}),
    static_picture(21040, {73, 80}, IMAGE_USE_ALPHA | IMAGE_USE_TRANSPARENCY),
    needle_variants(21050, needle_geometry({200, 94}, {6, 6}, 0), readings_41_popup_needle),
    lit_picture(21060, {188, 94}),
    needle_variants(21070, needle_geometry({201, 211}, {6, 6}, 0), rd_Pri17_popup_needle),
    lit_picture(21080, {311, 45}),
    needle_variants(21090, needle_geometry({40, 333}, {20, 20}, 0), knobs_0_popup_needle),
    lit_picture(21100, {62, 36}),
    lit_picture(21110, {353, 114}),
    lit_picture(21120, {353, 288}),
    lit_picture(21130, {62, 352}));

// Tooltip insert N is table entry N: 1 is rd_Pri17_tip, 2 btn_KNB03_tip and 3 knb_Ovc08_tip.
// area_at offsets are relative to their group, so in the knob group x 0 to 39 turns the knob down
// and x 40 to 79 turns it up. The close box's width, 408, equals the width passed to the Gauge
// below.
constexpr auto p0_11_mouse = mouse_list(
    group({30, 30, 408, 425}, p0_11_tip(1),
          area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10017)),
    group({311, 45, 60, 60}, p0_11_tip(2), area(kHeld, CURSOR_HAND, btn_KNB03_click)),
    group({0, 300, 80, 60}, p0_11_tip(3),
          area_at({0, 0, 40, 60}, kHeld, CURSOR_DOWNARROW, knobs_0_down),
          area_at({40, 0, 40, 60}, kHeld, CURSOR_UPARROW, knobs_0_up)));
// clang-format on

Gauge p0_11{p0_11_header, "p0_11", 408, p0_11_elements, p0_11_mouse};

}  // namespace
}  // namespace tarvik::main_view
