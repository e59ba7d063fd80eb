// p0_9: the altimeter enlarged, alone in its pop-up window, with an
// international and a Russian face (values[3]); its knob sets the pressure.
// A right click outside the knob closes the window.
#include "flight_instruments.h"
#include "gauge_table.h"
#include "popup_instruments.h"

GAUGEHDR p0_9_header;

namespace tarvik::main_view {
namespace {

template <int International, int Russian>
constexpr auto upper_drum = lighting_variants_shown_if_equal<
    on_face<value_of<rec::values(International)>, value_of<rec::values(Russian)>>>;
template <int Value>
constexpr auto international_lower_drum =
    face_drum_variants<Face::international, value_of<rec::values(Value)>>;
template <int Value>
constexpr auto russian_lower_drum = face_drum_variants<Face::russian, value_of<rec::values(Value)>>;

constexpr auto rd_Pri16_2_popup_needle = lighting_variants_shown_if_equal<
    on_face<altimeter_needle<rec::readings(68)>, altimeter_needle<rec::readings(67)>>>;

// clang-format off
// The counters at lighting level k: upper drums on both faces, then the lower
// drums of each face. Variant k uses bitmap resource + k.
constexpr ElementRows<11> counter_layer(int k) {
  return {moving_image(19100 + k, {75, 119}, 0, 100, upper_drum<44, 37>[k]),
          moving_image(19104 + k, {109, 119}, 0, 100, upper_drum<45, 38>[k]),
          moving_image(19108 + k, {143, 119}, 0, 100, upper_drum<46, 39>[k]),
          moving_image(19112 + k, {177, 113}, 0, 100, upper_drum<47, 40>[k]),
          moving_image(19120 + k, {95, 210}, 0, 10, international_lower_drum<52>[k]),
          moving_image(19124 + k, {112, 210}, 0, 10, international_lower_drum<53>[k]),
          moving_image(19128 + k, {129, 210}, 0, 10, international_lower_drum<54>[k]),
          moving_image(19132 + k, {146, 205}, 0, 10, international_lower_drum<55>[k]),
          moving_image(19140 + k, {100, 210}, 0, 10, russian_lower_drum<34>[k]),
          moving_image(19144 + k, {120, 210}, 0, 10, russian_lower_drum<35>[k]),
          moving_image(19148 + k, {146, 205}, 0, 10, russian_lower_drum<36>[k])};
}

constexpr auto p0_9_tip = tooltip_table(rd_Pri16_2_tip);

constexpr auto p0_9_elements = elements(
    background(19000),
    lit_picture(19001),
    icon(19010, {21, 30}, 4, lit_indication_overlay_cb),
    counter_layer(0), counter_layer(1), counter_layer(2), counter_layer(3),
    needle_variants(19200, needle_geometry({140, 153}, {6, 6}, 0), rd_Pri16_2_popup_needle),
    lit_picture(19210, {131, 143}),
    lit_picture(19220, {205, 4}),
    lit_picture(19230, {31, 4}));

constexpr auto p0_9_mouse = mouse_list(
    group({30, 30, 276, 281}, p0_9_tip(1),
          area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10010)),
    group({30, 30, 200, 200}, p0_9_tip(1),
          area_at({0, 0, 100, 200}, kHeld, CURSOR_DOWNARROW, knobs_4_down),
          area_at({100, 0, 100, 200}, kHeld, CURSOR_UPARROW, knobs_4_up)));
// clang-format on

Gauge p0_9{p0_9_header, "p0_9", 276, p0_9_elements, p0_9_mouse};

}  // namespace
}  // namespace tarvik::main_view
