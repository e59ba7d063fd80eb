// p0_10: the airspeed indicator enlarged, alone in its pop-up window, with an
// international and a Russian face (values[3]), each with a short and a long
// needle. A right click closes the window.
#include "flight_instruments.h"
#include "gauge_table.h"
#include "popup_instruments.h"

// Declared at global scope, outside the anonymous namespace, and passed by reference to the Gauge
// at the end of the file.
GAUGEHDR p0_10_header;

namespace tarvik::main_view {
namespace {

// Passed as the centre of all four needles, so the needles of both faces turn about this one
// point.
constexpr PIXPOINT kPivot = {139, 149};

// From 0 to 400 the needle turns only 14 degrees, then about 45 degrees per 100; by 800 the angle
// has wrapped past 360 to 24.
constexpr NEEDLE_ANGLE russian_short_scale[] = {
    {0, 188}, {400, 202}, {500, 246}, {600, 291}, {800, 24}};
constexpr NEEDLE_ANGLE russian_long_scale[] = {{0, 0},     {100, 28},  {200, 82},  {300, 135},
                                               {400, 189}, {500, 229}, {600, 268}, {700, 308}};
// The step from 0 to 200 turns only 13 degrees, then each step of 50 turns 23 degrees, reaching
// 337 at 400.
constexpr NEEDLE_ANGLE international_short_scale[] = {{0, 232},   {200, 245}, {250, 268},
                                                      {300, 291}, {350, 314}, {400, 337}};
constexpr NEEDLE_ANGLE international_long_scale[] = {{0, 0},     {50, 28},   {100, 55},  {120, 82},
                                                     {140, 109}, {160, 135}, {180, 162}, {200, 190},
                                                     {250, 229}, {300, 268}, {350, 308}};

// clang-format off
constexpr auto p0_10_tip = tooltip_table(rd_Pri16_1_tip);

// Elements are drawn in list order, so picture 20060, listed after the four needles, lies over
// them where they overlap it.
constexpr auto p0_10_elements = elements(
    background(20000),
    lit_picture(20001),
    icon(20010, {21, 34}, 4, lit_indication_overlay_cb),
    needle_variants(20020, needle_geometry(kPivot, {6, 6}, 0, russian_short_scale),
                    face_needle_variants<Face::russian, value_of<rec::readings(27)>>),
    needle_variants(20030, needle_geometry(kPivot, {6, 6}, 0, russian_long_scale),
                    face_needle_variants<Face::russian, value_of<rec::readings(28)>>),
    needle_variants(20040, needle_geometry(kPivot, {6, 6}, 0, international_short_scale),
                    face_needle_variants<Face::international, value_of<rec::readings(36)>>),
    needle_variants(20050, needle_geometry(kPivot, {6, 6}, 0, international_long_scale),
                    face_needle_variants<Face::international, value_of<rec::readings(37)>>),
    lit_picture(20060, {129, 140}),
    lit_picture(20070, {204, 8}),
    lit_picture(20080, {32, 8}));

// The same toggle_window_10110 is bound to the airspeed box on the main panel p0_4, so one
// callback both opens this window and closes it.
constexpr auto p0_10_mouse = mouse_list(group(
    {30, 30, 276, 281}, p0_10_tip(1), area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window_10110)));
// clang-format on

Gauge p0_10{p0_10_header, "p0_10", 276, p0_10_elements, p0_10_mouse};

}  // namespace
}  // namespace tarvik::main_view
