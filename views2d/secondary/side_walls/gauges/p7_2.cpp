// p7_2: the first officer's anti-icing panel (355 x 493): engine ground-heating
// and heating switches, a ganged pair, the lamp-test button and the three
// engine-heating lamps.
#include "gauge_table.h"
#include "lamp.h"
#include "side_wall_highlights.h"

// Builds the anti-icing panel from named records: seven switches and a lamp-test button, each
// drawn by a two-state control_picture and clicked through a mouse group at the same origin, plus
// three lamps. Five switches use the plain toggle<> callback; sw_P7_007A and sw_P7_008A use
// ganged_toggle so they stay equal. Tooltip numbers in the mouse list follow the order of
// p7_2_tip.
GAUGEHDR p7_2_header;

namespace tarvik::side_walls {
namespace {

// Switch slots 119 to 126 are used here except 122, which p7_4 names pressure_switch.
constexpr IntRecord sw_P7_003A = rec::switches(119);
constexpr IntRecord sw_P7_004A = rec::switches(120);
constexpr IntRecord sw_P7_005A = rec::switches(121);
constexpr IntRecord sw_P7_007A = rec::switches(123);
constexpr IntRecord sw_P7_008A = rec::switches(124);
constexpr IntRecord sw_P7_009A = rec::switches(125);
constexpr IntRecord sw_P7_010A = rec::switches(126);
constexpr IntRecord lamp_test_btn_6 = rec::buttons(52);

namespace bodies {
// The ganged pair always moves together: the clicked switch toggles, and the
// other takes its committed value.
template <IntRecord Clicked, IntRecord Follower>
void ganged_toggle(AircraftState& s, FLAGS32 flags) {
  // The toggle must run first: the copy below reads the clicked switch's new value, and copying
  // before it would hand the follower the old one. Example: if the two differ and 008A is clicked,
  // both end at 008A's new value.
  kind_bodies::toggle<Clicked>(s, flags);
  auto& follower = at(s, Follower);
  follower.value = at(s, Clicked).value;
  // The follower is committed directly and never toggled, so whatever it held before is discarded.
  follower.commit();
}
}  // namespace bodies

// clang-format off
constexpr auto lshw_47_lamp = lamp<rec::lamp_signal(47), rec::lamp_shown(47), lamp_family::E>;
// Each lamp pairs lamp_signal(n) with lamp_shown(n) for the same n, all in family E; the three are
// drawn in one column at x = 115.
constexpr auto lshw_48_lamp = lamp<rec::lamp_signal(48), rec::lamp_shown(48), lamp_family::E>;
constexpr auto lshw_49_lamp = lamp<rec::lamp_signal(49), rec::lamp_shown(49), lamp_family::E>;

// The two callbacks swap template roles, so whichever switch of the pair is clicked toggles and
// the other follows it.
constexpr auto sw_P7_007A_click = mouse_callback<bodies::ganged_toggle<sw_P7_007A, sw_P7_008A>>;
constexpr auto sw_P7_008A_click = mouse_callback<bodies::ganged_toggle<sw_P7_008A, sw_P7_007A>>;

constexpr auto p7_2_elements = elements(
    background(25009),
    lit_picture(83000),
    icon(83010, {239, 416}, 8, control_picture<sw_P7_003A, 2>),
    icon(83020, {247, 346}, 8, control_picture<sw_P7_004A, 2>),
    icon(83030, {247, 287}, 8, control_picture<sw_P7_005A, 2>),
    icon(83040, {0, 403}, 8, control_picture<sw_P7_007A, 2>),
    icon(83050, {8, 362}, 8, control_picture<sw_P7_008A, 2>),
    icon(83060, {16, 316}, 8, control_picture<sw_P7_009A, 2>),
    icon(83070, {23, 270}, 8, control_picture<sw_P7_010A, 2>),
    icon(83080, {272, 228}, 8, control_picture<lamp_test_btn_6, 2>),
    icon(83090, {115, 394}, 12, lshw_47_lamp),
    icon(83110, {115, 331}, 12, lshw_48_lamp),
    icon(83130, {115, 270}, 12, lshw_49_lamp));

// Entries 1 to 8 line up with the mouse groups in order, group n using p7_2_tip(n).
constexpr auto p7_2_tip = tooltip_table(
    text_tip<sw_P7_003A>, text_tip<sw_P7_004A>, text_tip<sw_P7_005A>, text_tip<sw_P7_007A>,
    text_tip<sw_P7_008A>, text_tip<sw_P7_009A>, text_tip<sw_P7_010A>, text_tip<lamp_test_btn_6>);

// The lamp-test area takes press, drag, repeat and release events, so push_button<lamp_test_btn_6>
// also gets the release; the switch areas take clicks only.
constexpr auto p7_2_mouse = mouse_list(
    whole_gauge_hover({0, 0, 355, 493}, clear_right_wall_highlights),
    group({239, 416, 108, 70}, p7_2_tip(1), area(MOUSE_CLICKS, CURSOR_HAND, toggle<sw_P7_003A>)),
    group({247, 346, 108, 70}, p7_2_tip(2), area(MOUSE_CLICKS, CURSOR_HAND, toggle<sw_P7_004A>)),
    group({247, 287, 108, 59}, p7_2_tip(3), area(MOUSE_CLICKS, CURSOR_HAND, toggle<sw_P7_005A>)),
    group({0, 403, 92, 52}, p7_2_tip(4), area(MOUSE_CLICKS, CURSOR_HAND, sw_P7_007A_click)),
    group({8, 362, 92, 41}, p7_2_tip(5), area(MOUSE_CLICKS, CURSOR_HAND, sw_P7_008A_click)),
    group({16, 316, 92, 46}, p7_2_tip(6), area(MOUSE_CLICKS, CURSOR_HAND, toggle<sw_P7_009A>)),
    group({23, 270, 92, 46}, p7_2_tip(7), area(MOUSE_CLICKS, CURSOR_HAND, toggle<sw_P7_010A>)),
    group({272, 228, 83, 59}, p7_2_tip(8),
          area(MOUSE_CLICK_DRAG_REPEAT_RELEASE, CURSOR_HAND, push_button<lamp_test_btn_6>)));
// clang-format on

Gauge p7_2{p7_2_header, "p7_2", 355, p7_2_elements, p7_2_mouse};

}  // namespace
}  // namespace tarvik::side_walls
