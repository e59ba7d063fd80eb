// p1_6: the course system's control box enlarged, alone in its pop-up window
// (415 x 256), with international or Russian labels; it drives the same
// records as the small box on the side console. A right click outside its
// controls closes the window.
#include "course_system.h"
#include "gauge_table.h"

GAUGEHDR p1_6_header;

namespace tarvik::copilot_view {
namespace {

constexpr auto latitude_dial = needle_geometry({212, 165}, {70, 70}, 0);

// clang-format off
constexpr auto p1_6_elements = elements(
    background(36000),
    lit_picture(36001),
    needle_variants(36010, latitude_dial, rd_Pri66_popup_dial_unlit),
    needle_variants(36014, latitude_dial, rd_Pri66_popup_dial_lit),
    icon(36020, {0, 0}, 8, course_system_face_img),
    icon(36030, {0, 0}, 8, course_system_lit_labels_img),
    icon(36040, {121, 5}, 8, course_system_lamp_left_ru_img),
    icon(36050, {121, 5}, 8, course_system_lamp_left_int_img),
    icon(36060, {243, 5}, 8, course_system_lamp_right_ru_img),
    icon(36070, {243, 5}, 8, course_system_lamp_right_int_img),
    icon(36100, {140, 130}, 360, stp_Pri66_img),
    icon(36500, {50, 15}, 8, sw_Pri66_1_img),
    icon(36510, {175, 15}, 8, sw_Pri66_5_img),
    icon(36520, {30, 170}, 12, sw_Pri66_3_img),
    icon(36540, {280, 170}, 12, sw_Pri66_4_img),
    icon(36560, {300, 15}, 8, sw_Pri66_2_img));

constexpr auto p1_6_tip = tooltip_table(
    sw_Pri66_1_tip, sw_Pri66_5_tip, sw_Pri66_2_tip, sw_Pri66_3_tip, sw_Pri66_4_tip,
    stp_Pri66_tip, lsig_Pri66_1_tip, lsig_Pri66_2_tip);

constexpr auto p1_6_mouse = mouse_list(
    group({30, 30, 385, 226}, area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10015)),
    group({50, 15, 75, 65}, p1_6_tip(1), area(kClick, kHand, sw_Pri66_1_click)),
    group({175, 15, 75, 65}, p1_6_tip(2), area(kClick, kHand, sw_Pri66_5_click)),
    group({300, 15, 75, 65}, p1_6_tip(3), area(kClick, kHand, sw_Pri66_2_click)),
    group({30, 170, 55, 80}, p1_6_tip(4), area(kHeld, kHand, sw_Pri66_3_left)),
    group({85, 170, 55, 80}, p1_6_tip(4), area(kHeld, kHand, sw_Pri66_3_right)),
    group({280, 170, 55, 80}, p1_6_tip(5), area(kHeld, kHand, sw_Pri66_4_left)),
    group({335, 170, 55, 80}, p1_6_tip(5), area(kHeld, kHand, sw_Pri66_4_right)),
    group({140, 130, 145, 90}, p1_6_tip(6),
          area_at({0, 0, 72, 90}, kHeld, CURSOR_DOWNARROW, latitude_knob_dec),
          area_at({72, 0, 72, 90}, kHeld, CURSOR_UPARROW, latitude_knob_inc)),
    group({121, 5, 61, 52}, p1_6_tip(7)),
    group({243, 5, 61, 52}, p1_6_tip(8)));
// clang-format on

Gauge p1_6{p1_6_header, "p1_6", 415, p1_6_elements, p1_6_mouse};

}  // namespace
}  // namespace tarvik::copilot_view
