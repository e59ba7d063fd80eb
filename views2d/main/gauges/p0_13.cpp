// p0_13: the clock enlarged, alone in its pop-up window; a right click on it
// closes the window. Its buttons count like the main view's, but their pictures
// show no pressed state.
#include "clock.h"
#include "gauge_table.h"

GAUGEHDR p0_13_header;

namespace tarvik::main_view {
namespace {

// The enlarged clock's chronograph and hands.
constexpr ClockFace kEnlargedClock = {
    .chronograph = {165, 246},
    .upper_hour_hand = needle_geometry({181, 106}, {6, 6}, 18),
    .upper_minute_hand = needle_geometry({181, 106}, {6, 6}, 18),
    .lower_hand = needle_geometry({181, 220}, {15, 6}, 18),
    .main_hand_2 = needle_geometry({181, 163}, {3, 12}, 18),
    .main_hand_1 = needle_geometry({181, 163}, {5, 12}, 18),
    .main_hand_0 = needle_geometry({181, 163}, {11, 13}, 18),
};

// clang-format off
constexpr auto p0_13_tip = tooltip_table(rd_APBCLOCK_tip, btn_APBCLOCK7_tip, btn_APBCLOCK8_tip);

constexpr auto p0_13_elements = elements(
    background(23000),
    lit_picture(23000),
    clock_face_elements(kEnlargedClock, 23010),
    lit_picture(23060, {26, 213}),
    lit_picture(23064, {303, 213}));

constexpr auto p0_13_mouse = mouse_list(
    group({30, 30, 362, 350}, p0_13_tip(1),
          area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10019)),
    group({26, 213, 34, 34}, p0_13_tip(2), area(kHeld, CURSOR_HAND, btn_APBCLOCK7_click)),
    group({303, 213, 34, 34}, p0_13_tip(3), area(kHeld, CURSOR_HAND, btn_APBCLOCK8_click)));
// clang-format on

Gauge p0_13{p0_13_header, "p0_13", 362, p0_13_elements, p0_13_mouse};

}  // namespace
}  // namespace tarvik::main_view
