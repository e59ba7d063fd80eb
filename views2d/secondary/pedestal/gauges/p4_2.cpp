// p4_2: the centre pedestal (638 x 784): guarded switches and selector, toggles,
// push buttons under covers, the armed button, the lamp-test button, the
// two-way lever, the landing-gear handle, twelve lamps, the narrow lever, the
// throttle levers with their quadrant, and the hotspot to the overhead view.
#include "gauge_table.h"
#include "pedestal.h"

// Declared at global scope, outside both namespaces, while everything else in the file sits in an
// unnamed namespace. Within this file it is used in one place: it is handed to the p4_2 gauge
// object at the bottom, together with the gauge's name, width, element list and mouse list.
GAUGEHDR p4_2_header;

namespace tarvik::pedestal {
namespace {

// ---- Elements in drawing order: a picture with n positions has 4 x n frames --------------------
// clang-format off
constexpr auto p4_2_elements = elements(
    background(25005),
    lit_picture(25005),
    icon(21153, {0, 8}, 16, switches_59_img),
    icon(13129, {0, 8}, 12, selector_lamp_cb<2>),
    icon(13117, {0, 124}, 12, selector_lamp_cb<3>),
    icon(13149, {41, 65}, 8, lamp_test_overlay_cb),
    icon(13141, {33, 144}, 8, lamp_test_overlay_cb),
    icon(21033, {245, 8}, 16, sw_P4_003A_img),
    icon(21017, {202, 8}, 16, sw_P4_002A_img),
    icon(21001, {151, 8}, 16, sw_P4_001A_img),
    icon(13057, {515, 42}, 12, lamp_shown_46_lamp),
    icon(13081, {475, 42}, 12, lamp_shown_45_lamp),
    icon(13045, {367, 42}, 12, lamp_shown_44_lamp),
    icon(13069, {327, 42}, 12, lamp_shown_43_lamp),
    icon(33001, {394, 89}, 12, selectors_6_img),
    icon(1037, {332, 104}, 8, sw_Cnc04_img),
    icon(1045, {487, 104}, 8, switches_71_img),
    icon(1053, {516, 104}, 8, switches_72_img),
    icon(1001, {0, 219}, 8, sw_P4_004A_img),
    icon(1069, {74, 219}, 8, sw_P4_005A_img),
    icon(1077, {122, 219}, 8, sw_P4_006A_img),
    icon(13093, {78, 171}, 12, lamp_shown_33_lamp),
    icon(13105, {129, 171}, 12, lamp_shown_34_lamp),
    icon(21093, {167, 219}, 12, sw_P4_015A_img),
    icon(13193, {245, 164}, 12, lamp_shown_35_lamp),
    icon(13181, {304, 164}, 12, lamp_shown_36_lamp),
    icon(21077, {210, 164}, 16, sw_P4_007A_img),
    icon(21209, {258, 164}, 16, sw_P4_016A_img),
    icon(21193, {304, 164}, 16, sw_P4_017A_img),
    icon(1025, {400, 130}, 12, sw_P4_018A_img),
    icon(13033, {496, 187}, 12, lamp_shown_39_lamp),
    icon(1061, {506, 263}, 8, sw_P4_008A_img),
    icon(5001, {28, 333}, 8, buttons_33_img),
    icon(13013, {112, 333}, 12, lamp_shown_38_lamp),
    icon(13001, {58, 333}, 12, lamp_shown_37_lamp),
    icon(5041, {361, 343}, 8, buttons_36_img),
    icon(5033, {289, 343}, 8, buttons_35_img),
    icon(5025, {218, 343}, 8, buttons_34_img),
    icon(9017, {350, 284}, 8, values_84_img),
    icon(9009, {279, 284}, 8, values_83_img),
    icon(9001, {206, 284}, 8, values_82_img),
    icon(21141, {0, 384}, 12, sw_P4_009A_img),
    icon(21105, {448, 368}, 16, sw_P4_010A_img),
    icon(21121, {463, 573}, 20, switches_56_img),
    icon(5049, {167, 688}, 12, buttons_37_img),
    icon(5061, {593, 419}, 8, lamp_test_btn_5_img),
    icon(21169, {28, 619}, 12, sw_Cnc20_1_img),
    icon(13157, {74, 550}, 12, lamp_shown_40_lamp),
    icon(17301, {142, 344}, 40, values_81_img),
    icon(17221, {350, 215}, 80, values_87_img),
    icon(17141, {279, 215}, 80, values_86_img),
    icon(17061, {193, 215}, 80, values_85_img),
    icon(41010, {264, 9}, 1, hover_p4_2_img));

// ---- Tooltip arguments: insert N is entry N ----------------------------------------------------
constexpr auto p4_2_tip = tooltip_table(
    hover_p4_2_tip, switches_59_tip, sw_P4_004A_tip, sw_P4_005A_tip, sw_P4_006A_tip,       //  1- 5
    sw_P4_015A_tip, sw_P4_007A_tip, sw_P4_016A_tip, sw_P4_017A_tip, sw_P4_018A_tip,        //  6-10
    sw_P4_008A_tip, sw_P4_009A_tip, sw_P4_010A_tip, switches_56_tip, sw_P4_001A_tip,       // 11-15
    sw_P4_002A_tip, sw_P4_003A_tip, sw_Cnc20_1_tip, sw_Cnc04_tip, switches_71_tip,         // 16-20
    switches_72_tip, lamp_test_btn_5_tip, buttons_33_tip, buttons_34_tip, buttons_35_tip,  // 21-25
    buttons_36_tip, buttons_37_tip, selectors_6_tip, lsig_lmp11_tip, lsig_lmp12_tip,       // 26-30
    lamp_signal_31_tip, lamp_signal_32_tip, lsig_lmp13_tip, lamp_signal_34_tip,            // 31-34
    lamp_signal_35_tip, lamp_signal_36_tip, lamp_signal_37_tip, lamp_signal_39_tip,        // 35-38
    lamp_signal_40_tip, lamp_signal_38_tip, lamp_signal_43_tip, lamp_signal_44_tip,        // 39-42
    lamp_signal_45_tip, lamp_signal_46_tip, values_81_tip, values_85_tip, values_86_tip,   // 43-47
    values_87_tip);                                                                        // 48

// A box of the throttle quadrant: a row's setting for one engine's column.
template <ThrottleRow Row, int Engine>
constexpr MouseRows<4> throttle_box(PIXBOX box) {
  // Every engine's column shares one tooltip across all five rows, namely entry 45 + Engine. So
  // engine 1 gets entry 46 (values_85_tip), engine 2 gets entry 47 (values_86_tip) and engine 3
  // gets entry 48 (values_87_tip); the pictures of those values sit above the columns at x 193,
  // 279 and 350. Entry 45 (values_81_tip) belongs to the narrow lever, and the table stops at 48
  // entries, so Engine has to stay within 1 to 3. For example, throttle_box<throttle_stop, 2>
  // shows entry 47. The whole box is one click area with the hand cursor, handled by
  // throttle_row_click for that row and engine.
  return group(box, p4_2_tip(45 + Engine), area(kClick, kHand, throttle_row_click<Row, Engine>));
}

// ---- Mouse groups in list order ----------------------------------------------------------------
constexpr auto p4_2_mouse = mouse_list(
    whole_gauge_hover({0, 0, 638, 784}, hover_clear),
    group({264, 9, 105, 73}, p4_2_tip(1), area(kHotspot, kHand, hover_p4_2_click)),
    // lamps
    group({0, 8, 78, 116}, p4_2_tip(29)),
    group({0, 124, 78, 95}, p4_2_tip(30)),
    group({78, 171, 51, 48}, p4_2_tip(33)),
    group({129, 171, 53, 48}, p4_2_tip(34)),
    group({245, 164, 59, 59}, p4_2_tip(35)),
    group({304, 164, 59, 59}, p4_2_tip(36)),
    group({58, 333, 54, 51}, p4_2_tip(37)),
    group({496, 187, 79, 67}, p4_2_tip(38)),
    group({74, 550, 93, 69}, p4_2_tip(39), area(kClick, kHand, extra_0_click)),
    group({112, 333, 55, 51}, p4_2_tip(40)),
    group({327, 42, 40, 47}, p4_2_tip(41)),
    group({367, 42, 40, 47}, p4_2_tip(42)),
    group({475, 42, 40, 47}, p4_2_tip(43)),
    group({515, 42, 40, 47}, p4_2_tip(44)),
    // switches, buttons and levers
    group({78, 78, 66, 86}, p4_2_tip(2),
          area_at({0, 0, 66, 28}, kClick, kHand, switches_59_upper_click),
          area_at({0, 28, 66, 28}, kClick, kHand, switches_59_middle_click),
          area_at({0, 58, 66, 28}, kClick, kHand, switches_59_lower_click)),
    group({19, 219, 56, 114}, p4_2_tip(3), area(kClick, kHand, sw_P4_004A_click)),
    group({75, 219, 47, 114}, p4_2_tip(4), area(kClick, kHand, sw_P4_005A_click)),
    group({122, 219, 44, 114}, p4_2_tip(5), area(kClick, kHand, sw_P4_006A_click)),
    group({166, 219, 44, 114}, p4_2_tip(6),
          area_at({0, 0, 44, 38}, kClick, kUp, sw_P4_015A_upper_click),
          area_at({0, 38, 44, 38}, kClick, kHand, sw_P4_015A_middle_click),
          area_at({0, 76, 44, 38}, kClick, kDown, sw_P4_015A_lower_click)),
    group({210, 220, 48, 100}, p4_2_tip(7), area(kClick, kHand, sw_P4_007A_click)),
    group({258, 220, 46, 100}, p4_2_tip(8), area(kClick, kHand, sw_P4_016A_click)),
    group({304, 220, 53, 100}, p4_2_tip(9), area(kClick, kHand, sw_P4_017A_click)),
    group({400, 200, 50, 100}, p4_2_tip(10), area(kClick, kHand, sw_P4_018A_click)),
    group({506, 263, 97, 105}, p4_2_tip(11), area(kClick, kHand, sw_P4_008A_click)),
    group({28, 460, 66, 85}, p4_2_tip(12), area(kClick, kHand, sw_P4_009A_click)),
    group({448, 368, 150, 168}, p4_2_tip(13), area(kClick, kHand, sw_P4_010A_click)),
    group({463, 573, 140, 133}, p4_2_tip(14), area(kClick, kHand, gear_handle_click)),
    group({151, 8, 51, 156}, p4_2_tip(15), area(kClick, kHand, sw_P4_001A_click)),
    group({202, 8, 43, 156}, p4_2_tip(16), area(kClick, kHand, sw_P4_002A_click)),
    group({245, 8, 47, 156}, p4_2_tip(17), area(kClick, kHand, sw_P4_003A_click)),
    group({28, 619, 139, 138}, p4_2_tip(18),
          area_at({0, 0, 69, 138}, kHeld, kLeft, sw_Cnc20_1_left_click),
          area_at({69, 0, 69, 138}, kHeld, kRight, sw_Cnc20_1_right_click)),
    group({332, 104, 52, 48}, p4_2_tip(19), area(kClick, kHand, sw_Cnc04_click)),
    group({487, 104, 29, 48}, p4_2_tip(20), area(kClick, kHand, switches_71_click)),
    group({593, 419, 35, 35}, p4_2_tip(22), area(kHeld, kHand, lamp_test_btn_5_click)),
    group({28, 333, 30, 51}, p4_2_tip(23), area(kHeld, kHand, buttons_33_click)),
    group({218, 343, 38, 35}, p4_2_tip(24), area(kHeld, kHand, buttons_34_click)),
    group({289, 343, 38, 35}, p4_2_tip(25), area(kHeld, kHand, buttons_35_click)),
    group({361, 343, 38, 35}, p4_2_tip(26), area(kHeld, kHand, buttons_36_click)),
    group({167, 688, 217, 96}, p4_2_tip(27), area(kHeld, kHand, buttons_37_click)),
    group({186, 410, 10, 135}, p4_2_tip(45), area(kClick, kHand, narrow_lever_click)),
    // throttle quadrant: rows idle, stop, 0.85 nominal, nominal, take-off; engines 1 to 3
    throttle_box<throttle_idle, 1>({194, 566, 64, 30}),
    throttle_box<throttle_idle, 2>({261, 566, 64, 30}),
    throttle_box<throttle_idle, 3>({332, 566, 64, 30}),
    throttle_box<throttle_stop, 1>({194, 640, 64, 60}),
    throttle_box<throttle_stop, 2>({261, 640, 64, 60}),
    throttle_box<throttle_stop, 3>({332, 640, 64, 60}),
    throttle_box<throttle_085_nominal, 1>({199, 500, 59, 30}),
    throttle_box<throttle_085_nominal, 2>({261, 500, 64, 30}),
    throttle_box<throttle_085_nominal, 3>({332, 500, 64, 30}),
    throttle_box<throttle_nominal, 1>({199, 470, 59, 30}),
    throttle_box<throttle_nominal, 2>({261, 470, 64, 30}),
    throttle_box<throttle_nominal, 3>({332, 470, 64, 30}),
    throttle_box<throttle_takeoff, 1>({199, 400, 59, 60}),
    throttle_box<throttle_takeoff, 2>({261, 400, 64, 60}),
    throttle_box<throttle_takeoff, 3>({332, 400, 64, 60}));
// clang-format on

static_assert(p4_2_elements.size() == 53);

// The 638 passed here is the same width as in the whole-gauge hover box {0, 0, 638, 784} that
// opens the mouse list, just as 486 and 476 match the hover boxes of the side tiles, so resizing
// means changing both. The element list is held to 53 entries by the static_assert above, so
// adding or dropping an icon also means updating that count. Elements draw in list order, which
// puts the hover picture (icon 41010), listed last, on top of every other element.
Gauge p4_2{p4_2_header, "p4_2", 638, p4_2_elements, p4_2_mouse};

}  // namespace
}  // namespace tarvik::pedestal
