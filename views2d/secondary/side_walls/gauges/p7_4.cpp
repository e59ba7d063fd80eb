// p7_4: the cabin pressure controller on the first officer's side wall
// (547 x 493): the differential-pressure and pressurization-start dials with
// their knobs, the change-rate drum and knob, and the on/off switch.
#include "gauge_table.h"
#include "side_wall_highlights.h"

// Builds the cabin pressure controller's pictures, tooltips and mouse areas around three stepper
// knobs. Each knob half calls a pressure_knob callback that turns that knob's own counter and
// moves one setting: the left knob moves differential_pressure by 0.01, the middle
// pressurization_start by 10.0 and the right change_rate by 1.0. The first two settings drive
// needles through their scale tables, while change_rate drives its own control_picture. The
// pressure switch is a plain toggle.
GAUGEHDR p7_4_header;

namespace tarvik::side_walls {
namespace {

constexpr IntRecord pressure_switch = rec::switches(122);
constexpr DoubleRecord differential_pressure = rec::readings(103);
constexpr DoubleRecord pressurization_start = rec::readings(104);
constexpr DoubleRecord change_rate = rec::values(143);
// Stepper numbers do not follow the layout: the left knob is 18, the middle 19 and the right 17.
constexpr IntRecord left_knob = rec::steppers(18);
constexpr IntRecord middle_knob = rec::steppers(19);
constexpr IntRecord right_knob = rec::steppers(17);

namespace bodies {
// A knob half: its counter turns the knob's picture by one position, then its
// setting moves by one step. Every event the area takes makes one step.
template <IntRecord Knob, DoubleRecord Setting, double Step, int Direction>
void pressure_knob(AircraftState& s, FLAGS32) {
  // Only one-position steps either way are allowed; any other Direction fails to compile.
  static_assert(Direction == 1 || Direction == -1);
  auto& knob = at(s, Knob);
  knob.value = wrapping_add(knob.value, Direction);
  knob.commit();
  // Direction picks add or subtract at compile time, and Step stays positive. Example: one event
  // on left_knob_up adds 0.01 to differential_pressure; one on middle_knob_down subtracts 10.0
  // from pressurization_start.
  if constexpr (Direction > 0) {
    at(s, Setting).add(Step);
  } else {
    at(s, Setting).subtract(Step);
  }
}
}  // namespace bodies

// Each set of template arguments yields its own mouse callback, so the six knob halves below are
// six distinct functions sharing one body.
template <IntRecord Knob, DoubleRecord Setting, double Step, int Direction>
constexpr PMOUSE_FUNCTION pressure_knob =
    mouse_callback<bodies::pressure_knob<Knob, Setting, Step, Direction>>;

// Each up and down pair differs only in Direction; both halves share the knob record and the step
// size.
constexpr auto right_knob_down = pressure_knob<right_knob, change_rate, 1.0, -1>;
constexpr auto right_knob_up = pressure_knob<right_knob, change_rate, 1.0, +1>;
constexpr auto left_knob_down = pressure_knob<left_knob, differential_pressure, 0.01, -1>;
constexpr auto left_knob_up = pressure_knob<left_knob, differential_pressure, 0.01, +1>;
constexpr auto middle_knob_down = pressure_knob<middle_knob, pressurization_start, 10.0, -1>;
constexpr auto middle_knob_up = pressure_knob<middle_knob, pressurization_start, 10.0, +1>;

// Dial faces: scale points (gauge pixels) with their values; needles turn at
// most 18 degrees a frame.
constexpr NONLINEARITY differential_pressure_scale[] = {
    {{106, 344}, 0.0}, {{101, 310}, 0.1}, {{120, 282}, 0.2}, {{156, 271}, 0.3},
    {{191, 285}, 0.4}, {{210, 315}, 0.5}, {{203, 348}, 0.6}};
// Nine points from 430 to 800 around the right dial; the first step is 20 and the rest are 50.
// Values between two points fall between their screen positions, such as 475 between the 450 and
// 500 marks.
constexpr NONLINEARITY pressurization_start_scale[] = {
    {{334, 352}, 430}, {{333, 340}, 450}, {{335, 316}, 500}, {{346, 295}, 550}, {{371, 284}, 600},
    {{398, 286}, 650}, {{422, 299}, 700}, {{436, 320}, 750}, {{436, 345}, 800}};
constexpr auto left_dial = needle_geometry({156, 318}, {5, 9}, 18, differential_pressure_scale);
constexpr auto right_dial = needle_geometry({391, 329}, {4, 9}, 18, pressurization_start_scale);

// clang-format off
constexpr auto p7_4_elements = elements(
    background(25017),
    lit_picture(85000),
    icon(85010, {481, 375}, 184, control_picture<right_knob, 46>),
    icon(85200, {357, 367}, 184, control_picture<change_rate, 46>),
    icon(85400, {12, 357}, 80, control_picture<left_knob, 20>),
    icon(85500, {243, 368}, 80, control_picture<middle_knob, 20>),
    lit_picture(85600, {293, 241}),
    icon(85610, {202, 189}, 8, control_picture<pressure_switch, 2>),
    needle_variants(85620, right_dial, lighting_variants<value_of<pressurization_start>>),
    needle_variants(85630, left_dial, lighting_variants<value_of<differential_pressure>>),
    lit_picture(85640, {379, 319}),
    lit_picture(85650, {146, 310}));

// Tips 5 and 6 belong to the two groups over the dials that have no area, so hovering a dial shows
// its reading's tooltip without any click callback.
constexpr auto p7_4_tip = tooltip_table(
    text_tip<pressure_switch>, text_tip<right_knob>, text_tip<left_knob>, text_tip<middle_knob>,
    text_tip<differential_pressure>, text_tip<pressurization_start>);

// Each knob box splits at mid-width, down on the left and up on the right: the right knob's 66
// pixels at 33, the left's 62 at 31 and the middle's 64 at 32.
constexpr auto p7_4_mouse = mouse_list(
    whole_gauge_hover({0, 0, 547, 493}, clear_right_wall_highlights),
    group({67, 238, 180, 164}, p7_4_tip(5)),
    group({295, 242, 180, 164}, p7_4_tip(6)),
    group({202, 189, 96, 91}, p7_4_tip(1), area(MOUSE_CLICKS, CURSOR_HAND, toggle<pressure_switch>)),
    group({481, 375, 66, 68}, p7_4_tip(2),
          area_at({0, 0, 33, 68}, kHeld, CURSOR_DOWNARROW, right_knob_down),
          area_at({33, 0, 33, 68}, kHeld, CURSOR_UPARROW, right_knob_up)),
    group({12, 357, 62, 63}, p7_4_tip(3),
          area_at({0, 0, 31, 63}, kHeld, CURSOR_DOWNARROW, left_knob_down),
          area_at({31, 0, 31, 63}, kHeld, CURSOR_UPARROW, left_knob_up)),
    group({243, 368, 64, 65}, p7_4_tip(4),
          area_at({0, 0, 32, 65}, kHeld, CURSOR_DOWNARROW, middle_knob_down),
          area_at({32, 0, 32, 65}, kHeld, CURSOR_UPARROW, middle_knob_up)));
// clang-format on

Gauge p7_4{p7_4_header, "p7_4", 547, p7_4_elements, p7_4_mouse};

}  // namespace
}  // namespace tarvik::side_walls
