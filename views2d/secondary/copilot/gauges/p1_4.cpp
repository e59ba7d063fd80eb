// p1_4: the co-pilot's instrument panel (657 x 732): radio compass, airspeed,
// attitude and vertical-speed indicators, cabin pressure gauge, altimeter, course
// and glide-path indicator, air-flow gauge, cabin climb rate, air and cabin
// temperatures, AC voltmeters, generator and network ammeters and voltmeter, the
// generator switches, the ventilation and voltage-check selectors and nineteen
// warning lamps.
#include "copilot_highlights.h"
#include "copilot_panel.h"
#include "flight_instruments.h"
#include "gauge_table.h"

// Declared at global scope and outside the anonymous namespace, so it has external linkage; the
// Gauge object at the end of the file receives it as its header.
GAUGEHDR p1_4_header;

namespace tarvik::copilot_view {
namespace {

using namespace main_view;

// ---- Scale tables: value -> clock angle, in the order the host receives them -------------------
constexpr NEEDLE_ANGLE scale_G[] = {{-10, 228}, {0, 250}, {10, 294}, {20, 338},
                                    {30, 22},   {40, 67}, {50, 109}};
// Used only by network_voltmeter. The angles wrap past 360 going clockwise: 10 sits at 321 and 20
// at 38, which is 321 + 77 - 360, so each step of 10 covers roughly 77 to 80 degrees.
constexpr NEEDLE_ANGLE scale_N[] = {{0, 242}, {10, 321}, {20, 38}, {30, 118}};
// Used only by voltmeter_36. The steps are uneven: 0 to 15 covers 25 degrees, 15 to 30 covers 52,
// and 30 to 45 covers 147 (324 to 111 across 360).
constexpr NEEDLE_ANGLE scale_V1[] = {{0, 247}, {15, 272}, {30, 324}, {45, 111}};
// Used only by voltmeter_115. The value steps are uneven too: the first point jumps from 0 to 60,
// then the points go up by 30.
constexpr NEEDLE_ANGLE scale_V2[] = {{0, 242}, {60, 281}, {90, 322}, {120, 21}, {150, 113}};
// Used by vertical_speed. Zero sits at 271, and both -30 and +30 land on 88, so the two ends of
// the scale meet. -5 to +5 spans 78 degrees, while 20 to 30 spans only 43.
constexpr NEEDLE_ANGLE scale_B[] = {{-30, 88}, {-20, 132}, {-10, 194}, {-5, 232}, {0, 271},
                                    {5, 310},  {10, 347},  {20, 45},   {30, 88}};
// Used by cabin_climb. Like scale_B, it is centred at 271 with -10 and +10 both at 89. The fine
// marks near zero are wide: 0 to 2 is 35 degrees, and 5 to 10 is 90.
constexpr NEEDLE_ANGLE scale_C[] = {{-10, 89}, {-5, 181}, {-2, 235}, {0, 271},
                                    {2, 306},  {5, 359},  {10, 89}};
// Used by cabin_pressure_left. Values are listed from 8 down to 0 while the angles rise, so a
// higher reading turns the needle back, about 67 to 74 degrees per 2 units.
constexpr NEEDLE_ANGLE scale_P[] = {{8, 40}, {6, 107}, {4, 175}, {2, 242}, {0, 316}};
// Used by cabin_pressure_right, which shares its dial centre with the scale_P needle. Each 1000 is
// close to 60 degrees (211 to 271, 271 to 330, 330 to 28 across 360).
constexpr NEEDLE_ANGLE scale_H[] = {{0, 211},   {1000, 271}, {2000, 330},
                                    {3000, 28}, {4000, 83},  {5000, 143}};
// Used by air_flow. The scale starts at 1, not 0, and the spacing narrows from 39 degrees (1 to 2)
// to 23 degrees (9 to 10).
constexpr NEEDLE_ANGLE scale_F[] = {{1, 12},  {2, 51},  {3, 91},  {4, 128}, {5, 167},
                                    {6, 198}, {7, 230}, {8, 254}, {9, 278}, {10, 301}};
// Used by cabin_temperature. Zero is at angle 0, and each 30 units is about 60 degrees either way
// (-30 at 297 is 63 degrees before 360).
constexpr NEEDLE_ANGLE scale_K[] = {{-60, 238}, {-30, 297}, {0, 0}, {30, 61}, {60, 121}};
// Used by air_temperature. Zero sits at 317, and each 50 units is about 40 degrees, wrapping from
// 358 to 40 between 50 and 100.
constexpr NEEDLE_ANGLE scale_T[] = {{-50, 280}, {0, 317}, {50, 358}, {100, 40}, {150, 80}};
// Used by airspeed_narrow. No point lies between 0 and 400, so the first 23 degrees cover 400
// units, while later steps give 23 degrees per 50 and then 46 per 100.
constexpr NEEDLE_ANGLE scale_E[] = {{0, 178},   {400, 201}, {450, 224}, {500, 247},
                                    {600, 293}, {700, 339}, {800, 24},  {900, 69}};
// Used by airspeed_wide, which shares its centre with airspeed_narrow. The spacing varies between
// 26 and 54 degrees per step.
constexpr NEEDLE_ANGLE scale_W[] = {{0, 1},     {100, 28},  {150, 55},  {200, 81}, {300, 134},
                                    {400, 188}, {500, 229}, {600, 269}, {700, 309}};

// ---- Needle geometry: centre on the panel, pivot on the picture, rate --------------------------
// Each instrument turns about the middle of its mouse box; the inclinometer ball
// turns about a point above its dial and hangs into its lower half.
constexpr auto generator_left = needle_geometry({55, 663}, {4, 3}, 18, scale_G);
// Same pivot, rate and scale as generator_left; only the centre moves. Worked example: mouse box
// {97, 628, 70, 70} gives 97 + 35 = 132 and 628 + 35 = 663.
constexpr auto generator_middle = needle_geometry({132, 663}, {4, 3}, 18, scale_G);
// Centre from mouse box {177, 628, 70, 70}.
constexpr auto generator_right = needle_geometry({212, 663}, {4, 3}, 18, scale_G);
// Uses the generator scale on the network ammeter's dial; centre from box {257, 628, 70, 70}.
constexpr auto network_ammeter = needle_geometry({292, 663}, {4, 3}, 18, scale_G);
// Same bottom row as the ammeters, but read through scale_N; centre from box {337, 628, 70, 70}.
constexpr auto network_voltmeter = needle_geometry({372, 663}, {4, 3}, 18, scale_N);
// Centre from box {401, 512, 70, 70}: 401 + 35 and 512 + 35.
constexpr auto voltmeter_36 = needle_geometry({436, 547}, {4, 3}, 18, scale_V1);
// Centre from box {477, 512, 70, 70}.
constexpr auto voltmeter_115 = needle_geometry({512, 547}, {4, 3}, 18, scale_V2);
// No scale table is passed, and two needles drawn from bitmaps 34070 and 34074 share this geometry
// with different readings. Worked example of the centre: box {159, 325, 130, 150} gives 159 + 65 =
// 224 and 325 + 75 = 400.
constexpr auto altimeter = needle_geometry({224, 400}, {8, 4}, 10);
// Centre from box {515, 172, 130, 130}.
constexpr auto vertical_speed = needle_geometry({580, 237}, {10, 4}, 18, scale_B);
// Centre from box {20, 462, 130, 130}: 20 + 65 = 85 and 462 + 65 = 527.
constexpr auto cabin_climb = needle_geometry({85, 527}, {10, 4}, 10, scale_C);
// The dial box {20, 325, 135, 135} has an odd size, so its half-point 87.5, 392.5 is taken as 87,
// 392.
constexpr auto cabin_pressure_left = needle_geometry({87, 392}, {8, 4}, 10, scale_P);
// Same centre as cabin_pressure_left, so two needles with different pivots, rates and scales turn
// on one dial.
constexpr auto cabin_pressure_right = needle_geometry({87, 392}, {10, 4}, 18, scale_H);
// Centre from box {515, 322, 130, 130}.
constexpr auto air_flow = needle_geometry({580, 387}, {10, 4}, 18, scale_F);
// Centre from box {549, 488, 90, 90}: 549 + 45 and 488 + 45.
constexpr auto cabin_temperature = needle_geometry({594, 533}, {6, 3}, 18, scale_K);
// Centre from box {183, 491, 90, 90}.
constexpr auto air_temperature = needle_geometry({228, 536}, {6, 3}, 10, scale_T);
// No scale table is passed; the needles drawn from bitmaps 34160 and 34164 both use this geometry
// with different readings.
constexpr auto radio_compass = needle_geometry({87, 237}, {50, 4}, 18);
// Centre from box {159, 170, 135, 135}, with 226.5 and 237.5 taken as 226 and 237.
constexpr auto airspeed_narrow = needle_geometry({226, 237}, {6, 3}, 10, scale_E);
// Same centre as airspeed_narrow, with a larger pivot and scale_W, so both airspeed needles turn
// on one dial.
constexpr auto airspeed_wide = needle_geometry({226, 237}, {10, 5}, 10, scale_W);
// Centre of the course indicator's box {335, 352, 150, 150}. The card reading rd_Pri46_3_card
// turns about this point, and the overlay picture 34212 is drawn over it.
constexpr auto course_card = needle_geometry({410, 427}, {65, 65}, 18);
// Shares the card's centre, so the course pointer and card turn about one point.
constexpr auto course_pointer_needle = needle_geometry({410, 427}, {55, 4}, 10);
// The negative x pivot puts the turning point outside the ball's picture. The centre at y 88 lies
// above the attitude box, which starts at 128.
constexpr auto attitude_ball = needle_geometry({403, 88}, {-205, 6}, 18);
// Centre of the attitude box {301, 128, 205, 205}, with 403.5 and 230.5 taken as 403 and 230.
constexpr auto attitude_symbol = needle_geometry({403, 230}, {60, 10}, 18);
// Shares attitude_symbol's centre.
constexpr auto attitude_pointer = needle_geometry({403, 230}, {70, 3}, 6);

// ---- Elements in drawing order -----------------------------------------------------------------
// clang-format off
constexpr auto p1_4_elements = elements(
    background(34000),
    lit_picture(34001),
    // bottom dials and voltmeters
    needle_variants(34010, generator_left, rd_Pri50_3_needle),
    needle_variants(34014, generator_middle, readings_91_needle),
    needle_variants(34018, generator_right, readings_92_needle),
    needle_variants(34022, network_ammeter, rd_Pri50_2_needle),
    needle_variants(34026, network_voltmeter, rd_Pri50_1_needle),
    needle_variants(34030, voltmeter_36, rd_Pri53_2_needle),
    needle_variants(34034, voltmeter_115, rd_Pri53_1_needle),
    lit_picture(34040, {20, 628}),
    lit_picture(34044, {97, 628}),
    lit_picture(34048, {177, 628}),
    lit_picture(34052, {257, 628}),
    lit_picture(34056, {337, 628}),
    lit_picture(34060, {401, 512}),
    lit_picture(34064, {477, 512}),
    // altimeter
    needle_variants(34070, altimeter, rd_Pri46_4_needle),
    needle_variants(34074, altimeter, readings_98_needle),
    lit_picture(34078, {159, 325}),
    // vertical speed and cabin climb rate
    needle_variants(34090, vertical_speed, rd_Pri45_needle),
    lit_picture(34094, {515, 172}),
    needle_variants(34100, cabin_climb, readings_97_needle),
    lit_picture(34104, {20, 462}),
    // cabin pressure, air flow, cabin and air temperature
    needle_variants(34110, cabin_pressure_left, readings_83_needle),
    needle_variants(34114, cabin_pressure_right, rd_Pri44_2_needle),
    lit_picture(34118, {20, 325}),
    needle_variants(34130, air_flow, rd_Pri52_needle),
    lit_picture(34134, {515, 322}),
    needle_variants(34140, cabin_temperature, rd_Pri54_needle),
    lit_picture(34144, {549, 488}),
    needle_variants(34150, air_temperature, readings_85_needle),
    lit_picture(34154, {183, 491}),
    // radio compass and airspeed
    needle_variants(34160, radio_compass, readings_80_needle),
    needle_variants(34164, radio_compass, rd_Pri44_1_needle),
    needle_variants(34170, airspeed_narrow, rd_Pri16_1_needle),
    needle_variants(34174, airspeed_wide, readings_28_needle),
    lit_picture(34178, {159, 170}),
    // course and glide-path indicator
    icon(34190, {380, 390}, 4, values_63_flag_img),
    icon(34194, {424, 390}, 4, values_62_flag_img),
    slider_variants(34200, {408, 387}, 0.25, 0, readings_78_slider),
    slider_variants(34204, {370, 425}, 0, 0.25, readings_77_slider),
    needle_variants(34208, course_card, rd_Pri46_3_card),
    static_picture(34212, {335, 352}, kOverlayFlags),
    needle_variants(34220, course_pointer_needle, rd_Pri46_3_course_needle),
    icon(34230, {451, 470}, 80, knobs_7_img),
    // attitude indicator
    moving_image_variants(34310, {343, 170}, -282, 282, values_61_horizon),
    static_picture(34314, {301, 128}, kOverlayFlags),
    lit_picture(34315, {301, 128}),
    needle_variants(34320, attitude_ball, readings_75_needle),
    lit_picture(34324, {301, 128}),
    needle_variants(34330, attitude_symbol, rd_Pri46_2_needle),
    needle_variants(34334, attitude_pointer, readings_73_needle),
    lit_picture(34338, {301, 128}),
    icon(34350, {302, 284}, 80, knb_KNB12_img),
    icon(34430, {462, 158}, 8, btn_KNB11_img),
    // generator failure lamps, right to left
    icon(34440, {239, 578}, 12, tshw_TBL59_lamp),
    icon(34452, {193, 578}, 12, tshw_TBL58_lamp),
    icon(34464, {136, 575}, 12, tshw_TBL57_lamp),
    // light panel: the lamp on the right, the second row and the first row, right to left
    icon(34476, {579, 110}, 12, tshw_TBL10_lamp),
    icon(34488, {406, 83}, 12, tshw_TBL05_lamp),
    icon(34500, {356, 83}, 12, tshw_TBL02_lamp),
    icon(34512, {311, 83}, 12, tshw_TBL07_lamp),
    icon(34524, {266, 83}, 12, tshw_TBL11_lamp),
    icon(34536, {220, 83}, 12, tshw_TBL12_lamp),
    icon(34548, {176, 83}, 12, tshw_TBL20_lamp),
    icon(34560, {130, 83}, 12, tshw_TBL19_lamp),
    icon(34572, {86, 83}, 12, tshw_TBL18_lamp),
    icon(34584, {30, 83}, 12, tshw_TBL14_lamp),
    icon(34596, {311, 39}, 12, tbl_shown_48_lamp),
    icon(34608, {266, 39}, 12, tbl_shown_47_lamp),
    icon(34620, {220, 39}, 12, tshw_TBL56_lamp),
    icon(34632, {176, 39}, 12, tshw_TBL55_lamp),
    icon(34644, {130, 39}, 12, tshw_TBL17_lamp),
    icon(34656, {75, 39}, 12, tshw_TBL16_lamp),
    // generator switches, altimeter knob, voltage-check and ventilation selectors
    icon(34670, {277, 527}, 8, sw_P1_022A_img),
    icon(34678, {314, 527}, 8, sw_P1_023A_img),
    icon(34686, {351, 527}, 8, sw_P1_024A_img),
    icon(34700, {211, 452}, 80, knb_KNB13_img),
    icon(34780, {420, 631}, 28, sel_glt5_img),
    icon(34810, {495, 631}, 48, sel_glt6_img),
    icon(34860, {583, 631}, 12, sel_glt7_img),
    icon(34880, {287, 417}, 12, sel_glt4_img));

// ---- Tooltip arguments: insert N is entry N ----------------------------------------------------
constexpr auto p1_4_tip = tooltip_table(
    sw_P1_022A_tip, sw_P1_023A_tip, sw_P1_024A_tip, btn_KNB11_tip,                 //  1- 4
    sel_glt4_tip, sel_glt5_tip, sel_glt6_tip, sel_glt7_tip,                        //  5- 8
    knb_KNB12_tip, knobs_7_tip, knb_KNB13_tip,                                     //  9-11
    tsig_TBL16_tip, tsig_TBL17_tip, tsig_TBL55_tip, tsig_TBL56_tip,                // 12-15
    tbl_signal_47_tip, tbl_signal_48_tip,                                          // 16-17
    tsig_TBL14_tip, tsig_TBL18_tip, tsig_TBL19_tip, tsig_TBL20_tip,                // 18-21
    tsig_TBL12_tip, tsig_TBL11_tip, tsig_TBL07_tip, tsig_TBL02_tip,                // 22-25
    tsig_TBL05_tip, tsig_TBL10_tip,                                                // 26-27
    tsig_TBL57_tip, tsig_TBL58_tip, tsig_TBL59_tip,                                // 28-30
    rd_Pri44_1_tip, rd_Pri16_1_tip, rd_Pri46_2_tip, rd_Pri45_tip, rd_Pri44_2_tip,  // 31-35
    rd_Pri46_4_tip, rd_Pri46_3_tip, rd_Pri52_tip, rd_Pri45_tip, readings_85_tip,   // 36-40
    rd_Pri53_2_tip, rd_Pri53_1_tip, rd_Pri54_tip,                                  // 41-43
    rd_Pri50_3_tip, readings_91_tip, readings_92_tip,                              // 44-46
    rd_Pri50_2_tip, rd_Pri50_1_tip);                                               // 47-48

// ---- Mouse groups in list order ----------------------------------------------------------------

constexpr auto p1_4_mouse = mouse_list(
    whole_gauge_hover({0, 0, 657, 732}, clear_copilot_highlights),
    // instruments
    group({20, 170, 135, 135}, p1_4_tip(31)),
    group({159, 170, 135, 135}, p1_4_tip(32)),
    group({301, 128, 205, 205}, p1_4_tip(33)),
    group({515, 172, 130, 130}, p1_4_tip(34)),
    group({20, 325, 135, 135}, p1_4_tip(35)),
    group({159, 325, 130, 150}, p1_4_tip(36)),
    group({335, 352, 150, 150}, p1_4_tip(37), area(kClick, kHand, toggle_window_10122)),
    group({515, 322, 130, 130}, p1_4_tip(38)),
    group({20, 462, 130, 130}, p1_4_tip(39)),
    group({183, 491, 90, 90}, p1_4_tip(40)),
    group({401, 512, 70, 70}, p1_4_tip(41)),
    group({477, 512, 70, 70}, p1_4_tip(42)),
    group({549, 488, 90, 90}, p1_4_tip(43)),
    group({20, 628, 70, 70}, p1_4_tip(44)),
    group({97, 628, 70, 70}, p1_4_tip(45)),
    group({177, 628, 70, 70}, p1_4_tip(46)),
    group({257, 628, 70, 70}, p1_4_tip(47)),
    group({337, 628, 70, 70}, p1_4_tip(48)),
    // controls
    group({277, 527, 37, 100}, p1_4_tip(1), area(kClick, kHand, sw_P1_022A_click)),
    group({314, 527, 37, 100}, p1_4_tip(2), area(kClick, kHand, sw_P1_023A_click)),
    group({351, 527, 37, 100}, p1_4_tip(3), area(kClick, kHand, sw_P1_024A_click)),
    group({462, 158, 36, 33}, p1_4_tip(4), area(kHeld, kHand, btn_KNB11_click)),
    group({287, 417, 45, 15}, p1_4_tip(5), area(kClick, kHand, sel_glt4_set_0)),
    group({320, 435, 15, 35}, p1_4_tip(5), area(kClick, kHand, sel_glt4_set_1)),
    group({287, 470, 45, 15}, p1_4_tip(5), area(kClick, kHand, sel_glt4_set_2)),
    group({420, 631, 35, 55}, p1_4_tip(6), area(kClick, kLeft, sel_glt5_dec)),
    group({457, 631, 35, 55}, p1_4_tip(6), area(kClick, kRight, sel_glt5_inc)),
    group({495, 631, 35, 55}, p1_4_tip(7), area(kClick, kLeft, sel_glt6_dec)),
    group({532, 631, 35, 55}, p1_4_tip(7), area(kClick, kRight, sel_glt6_inc)),
    group({583, 631, 55, 25}, p1_4_tip(8), area(kClick, kUp, sel_glt7_dec)),
    group({583, 663, 55, 25}, p1_4_tip(8), area(kClick, kDown, sel_glt7_inc)),
    group({302, 284, 40, 30}, p1_4_tip(9),
          area_at({0, 0, 20, 30}, kHeld, kDown, knb_KNB12_dec),
          area_at({20, 0, 20, 30}, kHeld, kUp, knb_KNB12_inc)),
    group({451, 470, 30, 20}, p1_4_tip(10),
          area_at({0, 0, 15, 20}, kHeld, kDown, course_knob_dec),
          area_at({15, 0, 15, 20}, kHeld, kUp, course_knob_inc)),
    group({211, 452, 40, 30}, p1_4_tip(11),
          area_at({0, 0, 20, 30}, kHeld, kDown, knb_KNB13_dec),
          area_at({20, 0, 20, 30}, kHeld, kUp, knb_KNB13_inc)),
    // warning lamps, in the order of their tooltip inserts
    group({75, 39, 57, 51}, p1_4_tip(12)),
    group({130, 39, 57, 51}, p1_4_tip(13)),
    group({176, 39, 57, 51}, p1_4_tip(14)),
    group({220, 39, 57, 51}, p1_4_tip(15)),
    group({266, 39, 57, 51}, p1_4_tip(16)),
    group({311, 39, 57, 51}, p1_4_tip(17)),
    group({30, 83, 57, 51}, p1_4_tip(18)),
    group({86, 83, 57, 51}, p1_4_tip(19)),
    group({130, 83, 57, 51}, p1_4_tip(20)),
    group({176, 83, 57, 51}, p1_4_tip(21)),
    group({220, 83, 57, 51}, p1_4_tip(22)),
    group({266, 83, 57, 51}, p1_4_tip(23)),
    group({311, 83, 57, 51}, p1_4_tip(24)),
    group({356, 83, 57, 51}, p1_4_tip(25)),
    group({406, 83, 57, 51}, p1_4_tip(26)),
    group({579, 110, 57, 51}, p1_4_tip(27)),
    group({136, 575, 57, 51}, p1_4_tip(28)),
    group({193, 578, 57, 51}, p1_4_tip(29)),
    group({239, 578, 57, 51}, p1_4_tip(30)));
// clang-format on

static_assert(p1_4_elements.size() == 166);

// The width 657 matches the whole-gauge hover box {0, 0, 657, 732}. The static_assert above pins
// the element list at 166 entries, so adding or removing a picture also needs that count changed.
Gauge p1_4{p1_4_header, "p1_4", 657, p1_4_elements, p1_4_mouse};

}  // namespace
}  // namespace tarvik::copilot_view
