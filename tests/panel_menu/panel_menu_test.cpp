// The panel menu pm_1 as the host loads, draws and clicks it: its layout, and
// every zoom row following its window.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

#include "host.h"

namespace tarvik::host {
namespace {

// When TARVIK_MODULE_DIR is unset, the module is looked for in the current directory.
std::filesystem::path module_dir() {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  return dir != nullptr ? dir : ".";
}

class PanelMenuTest : public ::testing::Test {
 protected:
  // Each test gets a fresh host with tarvik_PM already loaded, so no click or window state carries
  // over from one test to the next.
  PanelMenuTest() {
    host.module_dir = module_dir();
    host.load("tarvik_PM");
  }
  Gauge& menu() { return host.gauge("pm_1"); }
  // at() throws on an index past the drawn list, so a wrong element count fails the test instead
  // of reading beyond it.
  const DrawnElement& element(std::size_t index) { return menu().elements().at(index); }
  // The handler must return 1 for a click inside a row; the ASSERT only leaves this helper, so
  // callers keep going after a failure.
  void click(int x, int y) {
    ASSERT_EQ(host.mouse(menu(), {x, y}, MOUSE_LEFTSINGLE), 1) << x << "," << y;
  }

  Host host;
};

// The rows in drawing order; each window row's elements are its marker, then its
// green and its amber string.
struct Row {
  int y;
  const char* label;
  UINT32 window;
};
// Rows sit 20 pixels apart from y 180 to 440. The window number is what the click's toggle call
// must name and what the row's marker follows.
constexpr Row kZoomRows[] = {
    {180, "AUTOPILOT", 10014},
    {200, "COURSE SYSTEM (GMK)", 10015},
    {220, "DUAL NEEDLE RMI (IKU)", 10011},
    {240, "HSI OF CAPTAIN (KPPMS L)", 10012},
    {260, "HSI OF COPILOT (KPPMS R)", 10122},
    {280, "ALTIMETER (UVID)", 10010},
    {300, "AIRSPEED IND (KUS)", 10110},
    {320, "ATTITUDE IND (AGB)", 10017},
    {340, "VSI (DA30)", 10018},
    {360, "CLOCK", 10019},
    {380, "NAV RADIOS (MP-70)", 10024},
    {400, "DME IND (SD-75)", 10025},
    {420, "LIGHTS", 10002},
    {440, "GPS KLN-90", 10003},
};
// Element 0 is the background and 1 is the "ZOOM UP:" header, and each row has three elements. So
// row 0's marker is 2 and row 13's is 41, with green and amber at +1 and +2.
constexpr std::size_t marker_of(std::size_t row) { return 2 + 3 * row; }
// Row 13's amber string is 43 and the "INDICATION:" header is 44, so the two selection rows start
// at 45 and 48.
constexpr std::size_t kInternationalMarker = 45;
constexpr std::size_t kRussianMarker = 48;

TEST_F(PanelMenuTest, ElementsInDrawingOrder) {
  const GAUGEHDR& header = menu().header();
  EXPECT_STREQ(header.gauge_name, "pm_1");
  EXPECT_EQ(header.size_x, 304u);
  // 51 is the background, two headers and 16 rows of three elements: 1 + 2 + 48.
  ASSERT_EQ(menu().elements().size(), 51u);

  const ELEMENT_HEADER& background = *element(0).element;
  EXPECT_EQ(background.element_type, ELEMENT_TYPE_STATIC_IMAGE);
  EXPECT_EQ(background.resource_id, 4113u);
  EXPECT_EQ(background.image_flags, 0x5u);

  struct Text {
    std::size_t index;
    int y;
    UINT32 colour;
  };
  std::vector<Text> texts = {{1, 160, 0xE5E5E5}, {44, 470, 0xE5E5E5}};
  const int selection_rows[] = {490, 510};
  for (std::size_t row = 0; row < std::size(kZoomRows) + 2; ++row) {
    // Rows 14 and 15 are the selection rows, with markers 45 + 3 * 0 = 45 and 45 + 3 * 1 = 48,
    // drawn at y 490 and 510.
    const std::size_t marker = row < std::size(kZoomRows) ? marker_of(row) : 45 + 3 * (row - 14);
    const int y = row < std::size(kZoomRows) ? kZoomRows[row].y : selection_rows[row - 14];
    const ELEMENT_HEADER& m = *element(marker).element;
    EXPECT_EQ(m.element_type, ELEMENT_TYPE_ICON) << marker;
    EXPECT_EQ(m.resource_id, 4114u) << marker;
    EXPECT_EQ(m.kind.icon.frame_count, 2u) << marker;
    EXPECT_EQ(m.position.x, 0) << marker;
    // Each marker sits one pixel below its row's strings.
    EXPECT_EQ(m.position.y, y + 1) << marker;
    texts.push_back({marker + 1, y, 0x00FF00});
    texts.push_back({marker + 2, y, 0x2EC1FA});
  }
  for (const Text& t : texts) {
    const ELEMENT_HEADER& e = *element(t.index).element;
    ASSERT_EQ(e.element_type, ELEMENT_TYPE_STRING) << t.index;
    EXPECT_EQ(e.position.x, 20) << t.index;
    EXPECT_EQ(e.position.y, t.y) << t.index;
    EXPECT_EQ(e.image_flags, 0x7u) << t.index;
    const STRING_FIELDS& s = e.kind.string;
    EXPECT_EQ(s.fg_color, t.colour) << t.index;
    EXPECT_EQ(s.bg_color, 0u) << t.index;
    EXPECT_EQ(s.highlight_color, 0x07AEF3u) << t.index;
    EXPECT_EQ(s.box_size.x, 300) << t.index;
    EXPECT_EQ(s.box_size.y, 20) << t.index;
    EXPECT_STREQ(s.font_name, "Glass Gauge") << t.index;
    EXPECT_EQ(s.font_weight, 400) << t.index;
    EXPECT_EQ(s.font_charset, 1u) << t.index;
    EXPECT_EQ(s.draw_text_flags, 0x24u) << t.index;
    EXPECT_EQ(s.max_string_length, 25u) << t.index;
  }
}

TEST_F(PanelMenuTest, MouseGroupsInListOrder) {
  struct Group {
    PIXBOX box;
    const char* tooltip;
  };
  std::vector<Group> groups = {
      {{96, 63, 34, 30}, "%1!s!"}, {{170, 63, 34, 30}, "%2!s!"}, {{140, 63, 23, 110}, "%3!s!"},
      {{140, 2, 23, 30}, "%4!s!"}, {{40, 96, 30, 34}, "%5!s!"},  {{210, 96, 30, 34}, "%6!s!"},
      {{2, 90, 24, 26}, "%7!s!"},  {{277, 90, 24, 26}, "%8!s!"},
  };
  // Each zoom row and both selection rows add a full-width 304 x 20 box with no tooltip, in the
  // same order as they are drawn.
  for (const Row& row : kZoomRows) groups.push_back({{0, row.y, 304, 20}, nullptr});
  groups.push_back({{0, 490, 304, 20}, nullptr});
  groups.push_back({{0, 510, 304, 20}, nullptr});

  // Each group is laid out as a parent, then a tooltip if it has one, then a child, then an end
  // marker; one more end marker closes the whole list.
  const MOUSERECT* r = menu().header().mouse_rect;
  // The opening parent of size 0 x 0; no area covers the whole gauge.
  EXPECT_EQ(r->rect_type, MOUSE_RECT_PARENT);
  EXPECT_EQ(r->relative_box.width, 0);
  ++r;
  for (const Group& g : groups) {
    const std::string where = std::to_string(g.box.x) + "," + std::to_string(g.box.y);
    ASSERT_EQ(r->rect_type, MOUSE_RECT_PARENT) << where;
    EXPECT_EQ(r->relative_box.x, g.box.x) << where;
    EXPECT_EQ(r->relative_box.y, g.box.y) << where;
    EXPECT_EQ(r->relative_box.width, g.box.width) << where;
    EXPECT_EQ(r->relative_box.height, g.box.height) << where;
    ++r;
    if (g.tooltip != nullptr) {
      ASSERT_EQ(r->rect_type, MOUSE_RECT_TOOLTIP) << where;
      EXPECT_STREQ(r->tooltip_format, g.tooltip) << where;
      EXPECT_EQ(r->tooltip_arg_count, 8u) << where;
      ++r;
    }
    ASSERT_EQ(r->rect_type, MOUSE_RECT_CHILD) << where;
    EXPECT_EQ(r->mouse_flags, 0xA0000000u) << where;
    EXPECT_EQ(r->cursor, CURSOR_HAND) << where;
    EXPECT_EQ(r->relative_box.width, g.box.width) << where;
    ++r;
    EXPECT_EQ(r->rect_type, MOUSE_RECT_EOL) << where;
    ++r;
  }
  EXPECT_EQ(r->rect_type, MOUSE_RECT_EOL);
}

TEST_F(PanelMenuTest, EachZoomRowFollowsItsWindow) {
  for (std::size_t row = 0; row < std::size(kZoomRows); ++row) {
    const Row& r = kZoomRows[row];
    const std::size_t marker = marker_of(row), green = marker + 1, amber = marker + 2;
    SCOPED_TRACE(r.label);

    // Before any click, the row's window is closed: the marker shows frame 0 and only the amber
    // copy of the label is visible.
    host.frame();
    EXPECT_EQ(element(marker).frame(), 0);
    EXPECT_TRUE(element(green).hidden());
    EXPECT_FALSE(element(amber).hidden());
    EXPECT_EQ(element(amber).text, r.label);

    // The click lands 150 pixels in and 10 pixels down, inside the row's 20-pixel band, and must
    // log exactly one toggle of that row's window.
    click(150, r.y + 10);
    EXPECT_EQ(host.take_window_calls(), CallLog{"toggle " + std::to_string(r.window)});
    EXPECT_TRUE(host.window_open(r.window));
    host.frame();
    EXPECT_EQ(element(marker).frame(), 1);
    EXPECT_FALSE(element(green).hidden());
    EXPECT_EQ(element(green).text, r.label);
    EXPECT_TRUE(element(amber).hidden());

    // Opened or closed elsewhere (a pop-up's own right click), the row follows.
    host.set_window(r.window, false);
    // The window is closed behind the menu's back. The next frame must show frame 0 again, so the
    // row reads the window's state each frame and does not remember the click.
    host.frame();
    EXPECT_EQ(element(marker).frame(), 0);
    EXPECT_FALSE(element(amber).hidden());
  }
}

TEST_F(PanelMenuTest, MarkersAreBrightAtEveryLighting) {
  // NaN is included to check that the unlit panel-lighting value never dims the markers.
  for (double lighting : {0.0, 1.0, 1.5, 3.0, std::numeric_limits<double>::quiet_NaN()}) {
    host.block().values[2].value = lighting;
    host.frame();
    for (std::size_t row = 0; row < std::size(kZoomRows); ++row) {
      EXPECT_TRUE(element(marker_of(row)).bright()) << lighting;
    }
    EXPECT_TRUE(element(kInternationalMarker).bright()) << lighting;
    EXPECT_TRUE(element(kRussianMarker).bright()) << lighting;
  }
}

TEST_F(PanelMenuTest, HeadersAlwaysShowTheirLabel) {
  for (double option : {0.0, 1.0}) {
    host.block().values[3].value = option;
    host.frame();
    EXPECT_EQ(element(1).text, "ZOOM UP:");
    EXPECT_FALSE(element(1).hidden());
    EXPECT_EQ(element(44).text, "INDICATION:");
    EXPECT_FALSE(element(44).hidden());
  }
}

// An indication option that is not a number counts as not 0: international.
TEST_F(PanelMenuTest, AnOptionThatIsNotANumberShowsInternationalFaces) {
  host.block().values[3].value = std::numeric_limits<double>::quiet_NaN();
  host.frame();
  // The international marker shows frame 1 and its green string, while the Russian marker stays at
  // frame 0 with its amber string, at +2.
  EXPECT_EQ(element(kInternationalMarker).frame(), 1);
  EXPECT_FALSE(element(kInternationalMarker + 1).hidden());
  EXPECT_EQ(element(kRussianMarker).frame(), 0);
  EXPECT_FALSE(element(kRussianMarker + 2).hidden());
}

}  // namespace
}  // namespace tarvik::host
