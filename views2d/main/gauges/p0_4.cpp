// p0_4: the captain's flight-instrument panel (682 x 730): airspeed, two attitude
// indicators, variometer, altimeter, HSI, RMI, radio altimeter, fuel gauge,
// accelerometer, three twin-needle pressure gauges, thermometer, 24 warning lamps
// and the speed-limit placard.
#include "flight_instruments.h"
#include "gauge_table.h"
#include "main_view_highlights.h"

// Declared at global scope, outside the anonymous namespace, and passed by reference to the Gauge
// at the end of the file.
GAUGEHDR p0_4_header;

namespace tarvik::main_view {
namespace {

// ---- Scale tables: value -> clock angle, in the order the host receives them -------------------
constexpr NEEDLE_ANGLE scale_A[] = {{-1, 327}, {0, 358}, {1, 31}};
// Spans a full turn: -30 and 30 both land on 92 degrees. Zero sits at 267, and between 10 and 20
// the angle wraps from 350 to 51, a step of 61 degrees.
constexpr NEEDLE_ANGLE scale_B[] = {{-30, 92}, {-20, 132}, {-10, 190}, {-5, 228}, {0, 267},
                                    {5, 308},  {10, 350},  {20, 51},   {30, 92}};
// Non-linear: the first 100 turns 134 degrees (359 to 133), while each later 100 turns only 31 to
// 38. Both radio-altimeter needles read through this one table.
constexpr NEEDLE_ANGLE scale_C[] = {{-10, 346}, {0, 359},   {30, 58},   {50, 98},
                                    {100, 133}, {200, 171}, {300, 209}, {400, 246},
                                    {500, 281}, {600, 316}, {700, 347}};
// Each 1000 turns 71 to 88 degrees, and the angle wraps to 0 at 2000, so values between 1000 and
// 2000 fall between 272 and 360.
constexpr NEEDLE_ANGLE scale_D[] = {{0, 201}, {1000, 272}, {2000, 0}, {3000, 88}, {4000, 159}};
// From 0 to 400 the needle turns only 22 degrees; from 400 to 600 each 50 turns about 22 to 24
// degrees, and by 800 the angle has wrapped to 27.
constexpr NEEDLE_ANGLE scale_E[] = {{0, 177},   {400, 199}, {450, 221}, {500, 245},
                                    {600, 292}, {700, 340}, {800, 27},  {900, 72}};
// Value 0 maps to 1 degree, not 0. From 100 to 200 each 50 turns about 26 degrees, and from 400 on
// each 100 turns about 40 degrees.
constexpr NEEDLE_ANGLE scale_F[] = {{0, 1},     {100, 28},  {150, 55},  {200, 81}, {300, 134},
                                    {400, 188}, {500, 229}, {600, 269}, {700, 309}};
// Listed from high to low value, so the angle grows as the value falls: 71 at 150 up to 201 at 0,
// then 6 degrees more down to -10.
constexpr NEEDLE_ANGLE scale_G1[] = {{150, 71}, {100, 110}, {50, 155}, {0, 201}, {-10, 207}};
// Differs from scale_G1 by at most 2 degrees at any point; each of the three pressure gauges reads
// its left needle through its own table.
constexpr NEEDLE_ANGLE scale_G2[] = {{150, 70}, {100, 111}, {50, 157}, {0, 202}, {-10, 206}};
// Its 50 entry, 158, is 3 degrees above scale_G1's; only pressure_3_left uses this table.
constexpr NEEDLE_ANGLE scale_G3[] = {{150, 70}, {100, 110}, {50, 158}, {0, 203}, {-10, 207}};
// Unlike the G tables, the angle rises with the value: 245 at -10 up to 150, where it has wrapped
// past 360 to 17.
constexpr NEEDLE_ANGLE scale_H1[] = {{-10, 245}, {0, 251}, {50, 293}, {100, 338}, {150, 17}};
// Each point lies 0 to 2 degrees above scale_H1's, and 150 still lands on 17.
constexpr NEEDLE_ANGLE scale_H2[] = {{-10, 247}, {0, 252}, {50, 294}, {100, 339}, {150, 17}};
// Up to 3 degrees above scale_H1 at the low end (248 against 245 at -10), meeting it at 17 for
// 150.
constexpr NEEDLE_ANGLE scale_H3[] = {{-10, 248}, {0, 254}, {50, 295}, {100, 339}, {150, 17}};
// There is no entry for -1, so -2 to 0 is one 48-degree step (312 to 360). Every other unit turns
// 47 to 51 degrees.
constexpr NEEDLE_ANGLE scale_J[] = {{-3, 262}, {-2, 312}, {0, 0},  {1, 47},
                                    {2, 98},   {3, 148},  {4, 199}};
// The first 50 turns only 21 degrees (258 to 279), each later 50 turns 39 to 41, and the angle
// wraps past 360 between 50 and 100.
constexpr NEEDLE_ANGLE scale_K[] = {{-100, 258}, {-50, 279}, {0, 320},
                                    {50, 359},   {100, 38},  {150, 78}};

// ---- Needle geometry: centre on the panel, pivot on the picture, rate --------------------------
// Each instrument turns about the middle of its mouse box; an inclinometer ball
// turns about a point above its dial and hangs into its lower half.
constexpr auto variometer_ball = needle_geometry({428, 68}, {-168, 6}, 18);
// Centre (428, 218) is the middle of the variometer box {368,158,120,120}: 368 + 60 and 158 + 60.
constexpr auto turn_needle = needle_geometry({428, 218}, {5, 3}, 18, scale_A);
// Shares the turn needle's centre and comes after it in the element list, so it is drawn on top of
// it.
constexpr auto vertical_speed_needle = needle_geometry({428, 218}, {10, 4}, 18, scale_B);
// Unlike the scaled needles, it passes no scale table. Its centre comes from the box
// {12,320,135,135}, whose middle is (79.5, 387.5).
constexpr auto altimeter = needle_geometry({79, 387}, {8, 4}, 10);
// Centre (568, 218) is the middle of the radio-altimeter box {508,158,120,120}.
constexpr auto radio_altimeter_pointer = needle_geometry({568, 218}, {10, 4}, 10, scale_C);
// The negative pivot x puts the turning point 52 px outside the picture, so the index circles at a
// distance from the centre instead of crossing it; it shares scale_C and the centre with the
// pointer.
constexpr auto radio_altimeter_index = needle_geometry({568, 218}, {-52, 5}, 10, scale_C);
// Centre (567, 374) is the middle of the fuel box {507,314,120,120}.
constexpr auto fuel = needle_geometry({567, 374}, {10, 4}, 9, scale_D);
// The two airspeed needles share centre (79, 237), the middle of box {12,170,135,135}; the narrow
// one reads through scale_E and the wide one through scale_F.
constexpr auto airspeed_narrow = needle_geometry({79, 237}, {6, 3}, 10, scale_E);
constexpr auto airspeed_wide = needle_geometry({79, 237}, {10, 5}, 10, scale_F);
// The course ring and the course pointer turn about (261, 437), the middle of the HSI box
// {191,367,140,140}.
constexpr auto course_ring = needle_geometry({261, 437}, {65, 65}, 18);
// The element list draws static picture 14290 between the ring and this pointer, so the pointer
// lies above it and the ring below it.
constexpr auto course_pointer_needle = needle_geometry({261, 437}, {55, 4}, 10);
// The card and both RMI needles turn about (425, 374), the middle of box {365,314,120,120}; only
// the RMI geometries use rate 2.
constexpr auto rmi_card = needle_geometry({425, 374}, {55, 55}, 2);
// Used by two elements, 14410 and 14420, each with its own value source, so both RMI needles share
// shape and centre.
constexpr auto rmi_needle = needle_geometry({425, 374}, {50, 4}, 2);
// Each pressure gauge puts its left needle 25 px left and its right needle 25 px right of its box
// middle: box {9,630,100,100} has middle (59, 680), giving 34 and 84.
constexpr auto pressure_1_left = needle_geometry({34, 680}, {4, 3}, 18, scale_G1);
constexpr auto pressure_1_right = needle_geometry({84, 680}, {4, 3}, 18, scale_H1);
// Box {116,608,100,100} has middle (166, 658); 166 - 25 = 141 and 166 + 25 = 191.
constexpr auto pressure_2_left = needle_geometry({141, 658}, {4, 3}, 18, scale_G2);
constexpr auto pressure_2_right = needle_geometry({191, 658}, {4, 3}, 18, scale_H2);
// Box {222,608,100,100} has middle (272, 658), so the needles sit at 247 and 297.
constexpr auto pressure_3_left = needle_geometry({247, 658}, {4, 3}, 18, scale_G3);
constexpr auto pressure_3_right = needle_geometry({297, 658}, {4, 3}, 18, scale_H3);
// One geometry serves three elements, 14590, 14600 and 14610, each with a different value source;
// the centre (62, 556) is the middle of box {12,506,100,100}.
constexpr auto accelerometer = needle_geometry({62, 556}, {6, 3}, 10, scale_J);
// Centre (377, 658) is the middle of box {327,608,100,100}.
constexpr auto thermometer = needle_geometry({377, 658}, {6, 3}, 18, scale_K);
// Sits 142 px above the standby box middle (540, 612); attitude_ball keeps the same 142 px offset
// and the same -205 pivot.
constexpr auto standby_ball = needle_geometry({540, 470}, {-205, 6}, 18);
// The standby and main attitude geometries match in pivot and rate and differ only by centre:
// (540, 612) against (257, 232), the middles of boxes {450,522,180,180} and {167,142,180,180}.
constexpr auto standby_symbol = needle_geometry({540, 612}, {60, 10}, 18);
constexpr auto standby_pointer = needle_geometry({540, 612}, {70, 3}, 6);
// Centre x 257 is the main attitude box middle, and y 90 is 232 - 142, the same ball offset the
// standby indicator uses.
constexpr auto attitude_ball = needle_geometry({257, 90}, {-205, 6}, 18);
constexpr auto attitude_symbol = needle_geometry({257, 232}, {60, 10}, 18);
constexpr auto attitude_pointer = needle_geometry({257, 232}, {70, 3}, 6);

// ---- Elements in drawing order -----------------------------------------------------------------
// clang-format off
constexpr auto p0_4_elements = elements(
    background(14000),
    lit_picture(14001),
    // variometer
    needle_variants(14010, variometer_ball, readings_48_needle),
    lit_picture(14020),
    needle_variants(14030, turn_needle, rd_Pri25_needle),
    needle_variants(14040, vertical_speed_needle, rd_Pri45_needle),
    lit_picture(14050),
    // altimeter: the 4-drum counter right to left, the 3-drum counter right to left
    moving_image_variants(14060, {87, 352}, 0, 100, values_40_drum),
    moving_image_variants(14070, {73, 352}, 0, 100, values_39_drum),
    moving_image_variants(14080, {59, 352}, 0, 100, values_38_drum),
    moving_image_variants(14090, {45, 352}, 0, 100, values_37_drum),
    moving_image_variants(14100, {86, 405}, 0, 10, values_36_drum),
    moving_image_variants(14110, {72, 405}, 0, 10, values_35_drum),
    moving_image_variants(14120, {58, 405}, 0, 10, values_34_drum),
    needle_variants(14130, altimeter, rd_Pri16_2_needle),
    lit_picture(14140),
    // radio altimeter and fuel gauge
    icon(14150, {590, 240}, 8, val_lmp23_img),
    needle_variants(14160, radio_altimeter_pointer, rd_Pri27_needle),
    lit_picture(14170),
    needle_variants(14180, radio_altimeter_index, readings_64_needle),
    needle_variants(14190, fuel, rd_Pri28_needle),
    lit_picture(14200),
    // airspeed
    needle_variants(14210, airspeed_narrow, rd_Pri16_1_needle),
    needle_variants(14220, airspeed_wide, readings_28_needle),
    lit_picture(14230),
    // HSI
    icon(14240, {231, 400}, 4, val_Pri18_2_img),
    icon(14250, {275, 400}, 4, val_Pri18_1_img),
    slider_variants(14260, {259, 397}, 0.25, 0, readings_62_slider),
    slider_variants(14270, {221, 435}, 0, 0.25, readings_61_slider),
    needle_variants(14280, course_ring, rd_Pri18_2_needle),
    static_picture(14290, {191, 367}, kOverlayFlags),
    needle_variants(14300, course_pointer_needle, rd_Pri18_2_course_needle),
    icon(14310, {302, 485}, 80, knb_Pri18_img),
    // RMI
    needle_variants(14400, rmi_card, readings_30_card),
    needle_variants(14410, rmi_needle, rd_Pri26_needle),
    needle_variants(14420, rmi_needle, readings_58_needle),
    lit_picture(14430),
    moving_image_variants(14440, {380, 400}, 0, 3, sel_Pri26_1_strip),
    moving_image_variants(14450, {450, 400}, 0, 3, sel_Pri26_2_strip),
    icon(14460, {372, 425}, 16, sel_Pri26_1_img),
    icon(14480, {462, 425}, 16, sel_Pri26_2_img),
    // pressure gauges
    needle_variants(14500, pressure_1_left, rd_Pri23_needle),
    needle_variants(14510, pressure_1_right, readings_57_needle),
    lit_picture(14520),
    needle_variants(14530, pressure_2_left, rd_Pri24_2_needle),
    needle_variants(14540, pressure_2_right, rd_Pri24_3_needle),
    lit_picture(14550),
    needle_variants(14560, pressure_3_left, readings_54_needle),
    needle_variants(14570, pressure_3_right, readings_55_needle),
    lit_picture(14580),
    // accelerometer and thermometer
    needle_variants(14590, accelerometer, readings_50_needle),
    needle_variants(14600, accelerometer, readings_49_needle),
    needle_variants(14610, accelerometer, rd_Pri19_needle),
    lit_picture(14620),
    needle_variants(14630, thermometer, rd_Pri24_1_needle),
    lit_picture(14640),
    // standby attitude indicator
    moving_image_variants(14650, {480, 552}, -282, 282, values_30_horizon),
    static_picture(14660, {450, 522}, kOverlayFlags),
    lit_picture(14670),
    needle_variants(14680, standby_ball, readings_44_needle),
    lit_picture(14690),
    needle_variants(14700, standby_symbol, rd_Pri29_needle),
    needle_variants(14710, standby_pointer, readings_42_needle),
    lit_picture(14720),
    icon(14730, {437, 665}, 80, knb_KNB10_img),
    icon(14810, {592, 540}, 8, btn_KNB09_img),
    // main attitude indicator
    moving_image_variants(14820, {197, 172}, -282, 282, values_29_horizon),
    static_picture(14830, {167, 142}, kOverlayFlags),
    lit_picture(14840),
    needle_variants(14850, attitude_ball, readings_41_needle),
    lit_picture(14860),
    needle_variants(14870, attitude_symbol, rd_Pri17_needle),
    needle_variants(14880, attitude_pointer, readings_39_needle),
    lit_picture(14890),
    icon(14900, {152, 290}, 80, knb_Ovc08_img),
    icon(14980, {317, 150}, 8, btn_KNB03_img),
    // controls of the fuel gauge, altimeter, radio altimeter and accelerometer
    icon(24000, {487, 455}, 12, sw_Pri28_img),
    icon(24020, {62, 450}, 80, knb_KNB05_img),
    icon(24100, {507, 270}, 80, knb_KNB02_img),
    icon(24180, {92, 584}, 8, btn_Pri19_img),
    // warning lamps, last on top
    icon(24200, {375, 543}, 12, tshw_TBL50_lamp),
    icon(24220, {262, 543}, 12, tshw_TBL49_lamp),
    icon(24240, {208, 543}, 12, tshw_TBL48_lamp),
    icon(24260, {555, 0}, 12, tshw_TBL21_lamp),
    icon(24280, {600, 112}, 12, tshw_TBL20_lamp),
    icon(24300, {555, 112}, 12, tshw_TBL19_lamp),
    icon(24320, {509, 112}, 12, tshw_TBL18_lamp),
    icon(24340, {600, 80}, 12, tshw_TBL17_lamp),
    icon(24360, {555, 80}, 12, tshw_TBL16_lamp),
    icon(24380, {509, 80}, 12, tshw_TBL15_lamp),
    icon(24400, {509, 34}, 12, tshw_TBL14_lamp),
    icon(24420, {464, 80}, 12, tshw_TBL13_lamp),
    icon(24440, {464, 34}, 12, tshw_TBL12_lamp),
    icon(24460, {418, 80}, 12, tshw_TBL11_lamp),
    icon(24480, {418, 34}, 12, tshw_TBL10_lamp),
    icon(24500, {373, 80}, 12, tshw_TBL09_lamp),
    icon(24520, {373, 34}, 12, tshw_TBL08_lamp),
    icon(24540, {328, 80}, 12, tshw_TBL07_lamp),
    icon(24560, {328, 34}, 12, tshw_TBL06_lamp),
    icon(24580, {282, 80}, 12, tshw_TBL05_lamp),
    icon(24600, {282, 34}, 12, tshw_TBL04_lamp),
    icon(24620, {238, 80}, 12, tshw_TBL03_lamp),
    icon(24640, {225, 34}, 12, tshw_TBL02_lamp),
    icon(24660, {181, 80}, 12, tshw_TBL01_lamp));

// ---- Tooltip arguments: insert N is entry N ----------------------------------------------------
constexpr auto p0_4_tip = tooltip_table(
    sw_Pri28_tip, sw_Pri28_tip, btn_Pri28_1_tip, btn_Pri28_2_tip, btn_Pri20_tip,      //  1- 5
    btn_Pri22_tip, btn_Pri40_tip, btn_Pri19_tip, btn_KNB03_tip, btn_KNB09_tip,        //  6-10
    sel_Pri26_1_tip, sel_Pri26_2_tip, knb_Ovc08_tip, knb_KNB10_tip, knb_KNB02_tip,    // 11-15
    knb_Pri18_tip, knb_KNB05_tip, tsig_TBL01_tip, tsig_TBL02_tip, tsig_TBL03_tip,     // 16-20
    tsig_TBL04_tip, tsig_TBL05_tip, tsig_TBL06_tip, tsig_TBL07_tip, tsig_TBL08_tip,   // 21-25
    tbl_signal_50_tip, tsig_TBL10_tip, tsig_TBL11_tip, tsig_TBL12_tip, tsig_TBL13_tip,  // 26-30
    tsig_TBL14_tip, tsig_TBL15_tip, tsig_TBL16_tip, tsig_TBL17_tip, tsig_TBL18_tip,   // 31-35
    tsig_TBL19_tip, tsig_TBL20_tip, tsig_TBL21_tip, tsig_TBL48_tip, tsig_TBL49_tip,   // 36-40
    tsig_TBL50_tip, rd_Pri17_tip, rd_Pri29_tip, rd_Pri16_1_tip, rd_Pri16_2_tip,       // 41-45
    rd_Pri18_2_tip, rd_Pri25_tip, rd_Pri27_tip, rd_Pri26_tip, rd_Pri28_tip,           // 46-50
    rd_Pri19_tip, rd_Pri23_tip, rd_Pri24_2_tip, readings_54_tip, rd_Pri24_1_tip,      // 51-55
    indication_option_tip);                                                           // 56

// ---- Mouse groups in list order ----------------------------------------------------------------

constexpr auto p0_4_mouse = mouse_list(
    whole_gauge_hover({0, 0, 682, 730}, clear_view_highlights),
    group({10, 70, 140, 70}, p0_4_tip(56), area(kClick, kHand, indication_option_toggle)),
    group({167, 142, 180, 180}, p0_4_tip(42), area(kClick, kHand, toggle_window_10017)),
    group({450, 522, 180, 180}, p0_4_tip(43)),
    group({12, 170, 135, 135}, p0_4_tip(44), area(kClick, kHand, toggle_window_10110)),
    group({12, 320, 135, 135}, p0_4_tip(45), area(kClick, kHand, toggle_window_10010)),
    group({191, 367, 140, 140}, p0_4_tip(46), area(kClick, kHand, toggle_window_10012)),
    group({368, 158, 120, 120}, p0_4_tip(47), area(kClick, kHand, toggle_window_10018)),
    group({508, 158, 120, 120}, p0_4_tip(48)),
    group({365, 314, 120, 120}, p0_4_tip(49), area(kClick, kHand, toggle_window_10011)),
    group({507, 314, 120, 120}, p0_4_tip(50)),
    group({12, 506, 100, 100}, p0_4_tip(51)),
    group({9, 630, 100, 100}, p0_4_tip(52)),
    group({116, 608, 100, 100}, p0_4_tip(53)),
    group({222, 608, 100, 100}, p0_4_tip(54)),
    group({327, 608, 100, 100}, p0_4_tip(55)),
    group({487, 455, 77, 43}, p0_4_tip(1), area(kHeld, kHand, sw_Pri28_click_1)),
    group({567, 455, 77, 43}, p0_4_tip(2), area(kHeld, kHand, sw_Pri28_click_2)),
    group({535, 436, 20, 20}, p0_4_tip(3), area(kHeld, kHand, btn_Pri28_1_click)),
    group({591, 436, 20, 20}, p0_4_tip(4), area(kHeld, kHand, btn_Pri28_2_click)),
    group({156, 545, 42, 30}, p0_4_tip(5), area(kHeld, kHand, btn_Pri20_click)),
    group({325, 545, 42, 30}, p0_4_tip(6), area(kHeld, kHand, btn_Pri22_click)),
    group({92, 584, 20, 20}, p0_4_tip(8), area(kHeld, kHand, btn_Pri19_click)),
    group({317, 150, 35, 30}, p0_4_tip(9), area(kHeld, kHand, btn_KNB03_click)),
    group({592, 540, 45, 30}, p0_4_tip(10), area(kHeld, kHand, btn_KNB09_click)),
    group({372, 425, 20, 20}, p0_4_tip(11), area(kClick, kDown, selectors_0_down)),
    group({392, 425, 20, 20}, p0_4_tip(11), area(kClick, kUp, selectors_0_up)),
    group({462, 425, 20, 20}, p0_4_tip(12), area(kClick, kDown, selectors_1_down)),
    group({482, 425, 20, 20}, p0_4_tip(12), area(kClick, kUp, selectors_1_up)),
    group({152, 290, 40, 30}, p0_4_tip(13),
          area_at({0, 0, 20, 30}, kHeld, kDown, knobs_0_down),
          area_at({20, 0, 20, 30}, kHeld, kUp, knobs_0_up)),
    group({437, 665, 40, 30}, p0_4_tip(14),
          area_at({0, 0, 20, 30}, kHeld, kDown, knobs_1_down),
          area_at({20, 0, 20, 30}, kHeld, kUp, knobs_1_up)),
    group({507, 270, 30, 30}, p0_4_tip(15),
          area_at({0, 0, 15, 30}, kHeld, kDown, knobs_2_down),
          area_at({15, 0, 15, 30}, kHeld, kUp, knobs_2_up)),
    group({302, 485, 30, 20}, p0_4_tip(16),
          area_at({0, 0, 15, 20}, kHeld, kDown, course_knob_down),
          area_at({15, 0, 15, 20}, kHeld, kUp, course_knob_up)),
    group({62, 450, 40, 30}, p0_4_tip(17),
          area_at({0, 0, 20, 30}, kHeld, kDown, knobs_4_down),
          area_at({20, 0, 20, 30}, kHeld, kUp, knobs_4_up)),
    // warning lamps, in the order of their tooltip inserts
    group({181, 80, 57, 51}, p0_4_tip(18)),
    group({225, 34, 57, 46}, p0_4_tip(19)),
    group({238, 80, 44, 51}, p0_4_tip(20)),
    group({282, 34, 46, 46}, p0_4_tip(21)),
    group({282, 80, 46, 51}, p0_4_tip(22)),
    group({328, 34, 45, 46}, p0_4_tip(23)),
    group({328, 80, 45, 51}, p0_4_tip(24)),
    group({373, 34, 45, 46}, p0_4_tip(25)),
    group({373, 80, 45, 51}, p0_4_tip(26)),
    group({418, 34, 46, 46}, p0_4_tip(27)),
    group({418, 80, 46, 51}, p0_4_tip(28)),
    group({464, 34, 45, 46}, p0_4_tip(29)),
    group({464, 80, 45, 51}, p0_4_tip(30)),
    group({509, 34, 46, 46}, p0_4_tip(31)),
    group({509, 80, 46, 32}, p0_4_tip(32)),
    group({555, 80, 45, 32}, p0_4_tip(33)),
    group({600, 80, 46, 32}, p0_4_tip(34)),
    group({509, 112, 46, 41}, p0_4_tip(35)),
    group({555, 112, 45, 41}, p0_4_tip(36)),
    group({600, 112, 46, 41}, p0_4_tip(37)),
    group({555, 0, 49, 49}, p0_4_tip(38)),
    group({208, 543, 54, 42}, p0_4_tip(39)),
    group({262, 543, 55, 42}, p0_4_tip(40)),
    group({375, 543, 58, 42}, p0_4_tip(41)));
// clang-format on

static_assert(p0_4_elements.size() == 233);

// The width 682 matches the whole_gauge_hover box {0,0,682,730}. Adding or removing an element in
// p0_4_elements breaks the static_assert above, which requires exactly 233 entries.
Gauge p0_4{p0_4_header, "p0_4", 682, p0_4_elements, p0_4_mouse};

}  // namespace
}  // namespace tarvik::main_view
