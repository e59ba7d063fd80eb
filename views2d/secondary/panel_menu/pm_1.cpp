// The panel menu, gauge pm_1: six view buttons, the two circuit-breaker panels,
// fourteen rows that open and close the zoom windows, and the choice between
// international and Russian instrument faces. A row shows its label in green
// while its window is open (or its faces are chosen), in amber otherwise.
#include <cstddef>

#include "gauge_table.h"
#include "panel_windows.h"

namespace tarvik::panel_menu {
namespace {

// A nonzero value selects the international faces; the two indication rows write 1.0 or 0.0 into
// it.
constexpr DoubleRecord indication_option = shared::indication_option;
// The eight tooltip texts of the view and side-panel buttons; pm_1_tip(n) reads menu_tip_n.
constexpr DoubleRecord menu_tip_1 = rec::values(154);
constexpr DoubleRecord menu_tip_2 = rec::values(155);
constexpr DoubleRecord menu_tip_3 = rec::values(156);
constexpr DoubleRecord menu_tip_4 = rec::values(157);
constexpr DoubleRecord menu_tip_5 = rec::values(158);
constexpr DoubleRecord menu_tip_6 = rec::values(159);
constexpr DoubleRecord menu_tip_7 = rec::values(160);
constexpr DoubleRecord menu_tip_8 = rec::values(161);

// ---- Rows ---------------------------------------------------------------------------------

// A row's label as a template argument: the host's callbacks carry no user data,
// so each string's callback knows its own text.
template <std::size_t N>
struct Label {
  // N counts the literal's terminating zero, and the loop copies all N characters, so text stays
  // zero-terminated.
  char text[N];
  // The implicit constructor deduces N from the literal, which lets a bare string such as "CLOCK"
  // be passed where a Label template argument is expected.
  constexpr Label(const char (&label)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = label[i];
  }
};

// Whether a row is selected: its window open, or its faces chosen.
using RowSelected = bool (*)(AircraftState&);

// Reports a closed window when the host's panel list is unavailable, so the row then draws amber.
template <UINT32 Window>
bool window_open(AircraftState&) {
  PANELS* host = panels();
  return host != nullptr && host->is_panel_window_visible_ident(Window) != 0;
}
// Russian is the exact complement, so exactly one of the two indication rows is ever selected.
bool international_faces(AircraftState& s) { return at(s, indication_option).value != 0; }
bool russian_faces(AircraftState& s) { return !international_faces(s); }

namespace bodies {
// Rewrites the label on every draw and always returns frame 0.
template <Label Text>
FLOAT64 header_text(AircraftState&, ELEMENT_HEADER& e) {
  write_text(e, Text.text);
  return 0;
}

// The green string shows while its row is selected, the amber one while it is not.
template <Label Text, RowSelected Selected, bool ShownWhenSelected>
FLOAT64 row_text(AircraftState& s, ELEMENT_HEADER& e) {
  // Each row draws two strings at the same spot. For the green one of a closed window's row,
  // Selected is false and ShownWhenSelected is true, so it hides and the amber one shows.
  if (Selected(s) != ShownWhenSelected) {
    e.image_flags |= IMAGE_HIDDEN;
    return 0;
  }
  // The flag must be cleared here because an earlier draw may have set it when the row's state
  // differed.
  e.image_flags &= ~IMAGE_HIDDEN;
  write_text(e, Text.text);
  return 0;
}

// Markers are lit whatever the panel lighting.
template <RowSelected Selected>
FLOAT64 row_marker(AircraftState& s, ELEMENT_HEADER& e) {
  // Frame 1 when selected and frame 0 otherwise, matching the marker icon's two frames.
  e.image_flags |= IMAGE_USE_BRIGHT;
  return Selected(s) ? 1 : 0;
}
}  // namespace bodies

// Each distinct label, predicate and colour choice instantiates its own callback, because the host
// passes no user data.
template <Label Text>
constexpr PELEMENT_CALLBACK menu_header_cb = element_callback<bodies::header_text<Text>>;
template <Label Text, RowSelected Selected, bool ShownWhenSelected>
constexpr PELEMENT_CALLBACK menu_text_cb =
    element_callback<bodies::row_text<Text, Selected, ShownWhenSelected>>;
template <RowSelected Selected>
constexpr PELEMENT_CALLBACK menu_marker_cb = element_callback<bodies::row_marker<Selected>>;

// Each string gets its colour here, and text_buffer is keyed on label and colour, so a row's green
// and amber strings never share a buffer.
constexpr UINT32 kHeaderColour = 0xE5E5E5;
constexpr UINT32 kGreen = 0x00FF00;
constexpr UINT32 kAmber = 0x2EC1FA;
constexpr TextStyle kMenuText{{300, 20}, "Glass Gauge", 400, 1, DT_SINGLELINE | DT_VCENTER,
                              0x000000,  0x07AEF3};
// Buffers hold 25 characters plus the terminator. "HSI OF CAPTAIN (KPPMS L)" has 24 characters and
// a sizeof of 25, so it passes fits.
constexpr std::size_t kMenuTextCharacters = 25;
// The marker bitmap is drawn with two frames by menu_row.
constexpr ID kMarkerBitmap = 4114;

// Each string's own text buffer.
template <Label Text, UINT32 Colour>
char text_buffer[kMenuTextCharacters + 1];

// The 1 that is subtracted is the terminator counted in sizeof.
template <Label Text>
constexpr bool fits = sizeof(Text.text) - 1 <= kMenuTextCharacters;

// Headers have no marker and no selection state, so they draw a single string in one colour.
template <int Y, Label Text>
constexpr ELEMENT_HEADER header_row() {
  static_assert(fits<Text>, "a menu label shows at most 25 characters");
  // x = 20 lines header labels up with the row labels, leaving the left edge for row markers.
  return text_string({20, Y}, text_buffer<Text, kHeaderColour>, kHeaderColour, kMenuText,
                     menu_header_cb<Text>);
}

// A row: its marker, then the green and the amber string over each other.
template <int Y, Label Text, RowSelected Selected>
constexpr ElementRows<3> menu_row() {
  // A label that is too long stops the build instead of being cut short when drawn.
  static_assert(fits<Text>, "a menu label shows at most 25 characters");
  // The marker sits one pixel below the text line at x = 0, and both strings share {20, Y};
  // row_text makes sure only one of them is visible.
  return {icon(kMarkerBitmap, {0, Y + 1}, 2, menu_marker_cb<Selected>),
          text_string({20, Y}, text_buffer<Text, kGreen>, kGreen, kMenuText,
                      menu_text_cb<Text, Selected, true>),
          text_string({20, Y}, text_buffer<Text, kAmber>, kAmber, kMenuText,
                      menu_text_cb<Text, Selected, false>)};
}

// A row's click area across the menu.
constexpr MouseRows<3> row_area(int y, PMOUSE_FUNCTION action) {
  // Rows are spaced 20 apart, so a 20-high area across the full 304-wide gauge meets the next one
  // without a gap; y must equal the menu_row Y it serves.
  return group({0, y, 304, 20}, area(MOUSE_CLICKS, CURSOR_HAND, action));
}

// ---- Mouse callbacks ------------------------------------------------------------------------

// View buttons 1 to 6: the chosen view, after the five others are closed in the listed order.
template <UINT32 View, UINT32... OtherViews>
constexpr PMOUSE_FUNCTION select_view = open_view<View, OtherViews...>;
// OtherViews gives the order in which the other views are closed before View opens; buttons 5 and
// 6 list them in a different order from buttons 1 to 4.
constexpr auto select_view_1 =
    select_view<WINDOW_MAIN_PANEL, WINDOW_COPILOT_VIEW, WINDOW_PEDESTAL_VIEW, WINDOW_OVERHEAD_VIEW,
                WINDOW_LEFT_WALL_VIEW, WINDOW_RIGHT_WALL_VIEW>;
constexpr auto select_view_2 =
    select_view<WINDOW_COPILOT_VIEW, WINDOW_MAIN_PANEL, WINDOW_PEDESTAL_VIEW, WINDOW_OVERHEAD_VIEW,
                WINDOW_LEFT_WALL_VIEW, WINDOW_RIGHT_WALL_VIEW>;
constexpr auto select_view_3 =
    select_view<WINDOW_PEDESTAL_VIEW, WINDOW_MAIN_PANEL, WINDOW_COPILOT_VIEW, WINDOW_OVERHEAD_VIEW,
                WINDOW_LEFT_WALL_VIEW, WINDOW_RIGHT_WALL_VIEW>;
constexpr auto select_view_4 =
    select_view<WINDOW_OVERHEAD_VIEW, WINDOW_MAIN_PANEL, WINDOW_COPILOT_VIEW, WINDOW_PEDESTAL_VIEW,
                WINDOW_LEFT_WALL_VIEW, WINDOW_RIGHT_WALL_VIEW>;
constexpr auto select_view_5 =
    select_view<WINDOW_LEFT_WALL_VIEW, WINDOW_MAIN_PANEL, WINDOW_COPILOT_VIEW, WINDOW_OVERHEAD_VIEW,
                WINDOW_PEDESTAL_VIEW, WINDOW_RIGHT_WALL_VIEW>;
constexpr auto select_view_6 =
    select_view<WINDOW_RIGHT_WALL_VIEW, WINDOW_MAIN_PANEL, WINDOW_COPILOT_VIEW,
                WINDOW_OVERHEAD_VIEW, WINDOW_LEFT_WALL_VIEW, WINDOW_PEDESTAL_VIEW>;

// View buttons 7 and 8.
template <UINT32 Window>
constexpr PMOUSE_FUNCTION toggle_side_panel = toggle_window<Window>;

// The zoom rows.
constexpr auto toggle_window_10014 = toggle_window<WINDOW_AUTOPILOT>;
// Each row's toggle targets the same window its menu_row checks with window_open, so the label
// switches between green and amber after a click.
constexpr auto toggle_window_10015 = toggle_window<WINDOW_COURSE_SYSTEM>;
constexpr auto toggle_window_10011 = toggle_window<WINDOW_RMI>;
constexpr auto toggle_window_10012 = toggle_window<WINDOW_HSI_CAPTAIN>;
constexpr auto toggle_window_10122 = toggle_window<WINDOW_HSI_COPILOT>;
constexpr auto toggle_window_10010 = toggle_window<WINDOW_ALTIMETER>;
constexpr auto toggle_window_10110 = toggle_window<WINDOW_AIRSPEED>;
constexpr auto toggle_window_10017 = toggle_window<WINDOW_ATTITUDE>;
constexpr auto toggle_window_10018 = toggle_window<WINDOW_VSI>;
constexpr auto toggle_window_10019 = toggle_window<WINDOW_CLOCK>;
constexpr auto toggle_window_10024 = toggle_window<WINDOW_NAV_RADIOS>;
constexpr auto toggle_window_10025 = toggle_window<WINDOW_DME>;
// WINDOW_LIGHTS is also the window that the overhead view's lights pop-up closes on a right click;
// this row can both open and close it.
constexpr auto toggle_window_10002 = toggle_window<WINDOW_LIGHTS>;
constexpr auto toggle_window_10003 = toggle_window<WINDOW_GPS>;

// The indication rows.
template <double Option>
constexpr PMOUSE_FUNCTION set_indication = set_area<indication_option, Option>;

// Only the eight buttons above the rows use tooltips; the rows show none.
constexpr auto pm_1_tip = tooltip_table(
    text_tip<menu_tip_1>, text_tip<menu_tip_2>, text_tip<menu_tip_3>, text_tip<menu_tip_4>,
    text_tip<menu_tip_5>, text_tip<menu_tip_6>, text_tip<menu_tip_7>, text_tip<menu_tip_8>);

// ---- The gauge ------------------------------------------------------------------------------

constexpr auto pm_1_elements = elements(
    background(4113, IMAGE_USE_TRANSPARENCY | IMAGE_USE_BRIGHT), header_row<160, "ZOOM UP:">(),
    menu_row<180, "AUTOPILOT", window_open<WINDOW_AUTOPILOT>>(),
    menu_row<200, "COURSE SYSTEM (GMK)", window_open<WINDOW_COURSE_SYSTEM>>(),
    menu_row<220, "DUAL NEEDLE RMI (IKU)", window_open<WINDOW_RMI>>(),
    menu_row<240, "HSI OF CAPTAIN (KPPMS L)", window_open<WINDOW_HSI_CAPTAIN>>(),
    menu_row<260, "HSI OF COPILOT (KPPMS R)", window_open<WINDOW_HSI_COPILOT>>(),
    menu_row<280, "ALTIMETER (UVID)", window_open<WINDOW_ALTIMETER>>(),
    menu_row<300, "AIRSPEED IND (KUS)", window_open<WINDOW_AIRSPEED>>(),
    menu_row<320, "ATTITUDE IND (AGB)", window_open<WINDOW_ATTITUDE>>(),
    menu_row<340, "VSI (DA30)", window_open<WINDOW_VSI>>(),
    menu_row<360, "CLOCK", window_open<WINDOW_CLOCK>>(),
    menu_row<380, "NAV RADIOS (MP-70)", window_open<WINDOW_NAV_RADIOS>>(),
    menu_row<400, "DME IND (SD-75)", window_open<WINDOW_DME>>(),
    menu_row<420, "LIGHTS", window_open<WINDOW_LIGHTS>>(),
    menu_row<440, "GPS KLN-90", window_open<WINDOW_GPS>>(), header_row<470, "INDICATION:">(),
    menu_row<490, "INTERNATIONAL", international_faces>(),
    menu_row<510, "RUSSIAN", russian_faces>());

// Eight button areas come first, then sixteen row areas. set_indication<1.0> sits at y = 490 under
// "INTERNATIONAL", and 0.0 sits at 510 under "RUSSIAN", matching international_faces and
// russian_faces.
constexpr auto pm_1_mouse = mouse_list(
    group({96, 63, 34, 30}, pm_1_tip(1), area(MOUSE_CLICKS, CURSOR_HAND, select_view_1)),
    group({170, 63, 34, 30}, pm_1_tip(2), area(MOUSE_CLICKS, CURSOR_HAND, select_view_2)),
    group({140, 63, 23, 110}, pm_1_tip(3), area(MOUSE_CLICKS, CURSOR_HAND, select_view_3)),
    group({140, 2, 23, 30}, pm_1_tip(4), area(MOUSE_CLICKS, CURSOR_HAND, select_view_4)),
    group({40, 96, 30, 34}, pm_1_tip(5), area(MOUSE_CLICKS, CURSOR_HAND, select_view_5)),
    group({210, 96, 30, 34}, pm_1_tip(6), area(MOUSE_CLICKS, CURSOR_HAND, select_view_6)),
    group({2, 90, 24, 26}, pm_1_tip(7),
          area(MOUSE_CLICKS, CURSOR_HAND, toggle_side_panel<WINDOW_CB_LEFT>)),
    group({277, 90, 24, 26}, pm_1_tip(8),
          area(MOUSE_CLICKS, CURSOR_HAND, toggle_side_panel<WINDOW_CB_RIGHT>)),
    row_area(180, toggle_window_10014), row_area(200, toggle_window_10015),
    row_area(220, toggle_window_10011), row_area(240, toggle_window_10012),
    row_area(260, toggle_window_10122), row_area(280, toggle_window_10010),
    row_area(300, toggle_window_10110), row_area(320, toggle_window_10017),
    row_area(340, toggle_window_10018), row_area(360, toggle_window_10019),
    row_area(380, toggle_window_10024), row_area(400, toggle_window_10025),
    row_area(420, toggle_window_10002), row_area(440, toggle_window_10003),
    row_area(490, set_indication<1.0>), row_area(510, set_indication<0.0>));

}  // namespace

// Declared outside the unnamed namespace, so unlike the tables above it has external linkage.
GAUGEHDR pm_1_header;
// The width of 304 matches the width of row_area, so the row click areas span the whole gauge.
Gauge pm_1{pm_1_header, "pm_1", 304, pm_1_elements, pm_1_mouse};

}  // namespace tarvik::panel_menu
