// What the table builders hand the host: elements chained in drawing order and
// the mouse list's shape (opening parent, groups, tooltip entries, end markers).
#include "gauge_table.h"

#include <string>

#include "fixture.h"
#include "lamp.h"

namespace tarvik::testing {
namespace {

// Both tooltip entries below share this table's two text callbacks, and tip(n) picks the nth one
// through its format: tip(2) gives "%2!s!" over args[1], the values(24) text.
constexpr auto tip = tooltip_table(text_tip<rec::switches(9)>, text_tip<rec::values(24)>);

// needle_variants over lighting_variants expands to four needle elements, 1100 to 1103, placed
// between the lit picture and the icon.
constexpr auto table_elements =
    elements(background(1000), lit_picture(1001),
             needle_variants(1100, needle_geometry({50, 60}, {2, 4}, 10),
                             lighting_variants<value_of<rec::readings(45)>>),
             icon(1200, {10, 20}, 8, control_picture<rec::switches(9), 2>));

constexpr auto table_mouse = mouse_list(
    whole_gauge_hover({0, 0, 300, 200}, hover_clear<rec::values(24)>),
    group({10, 20, 40, 30}, tip(2),
          area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND, view_hotspot<rec::values(24), 10006, 10002, 0>)),
    group({100, 100, 40, 20},
          area_at({0, 0, 20, 20}, MOUSE_CLICK_DRAG_REPEAT_RELEASE, CURSOR_DOWNARROW,
                  step_area<rec::knobs(0), -1>),
          area_at({20, 0, 20, 20}, MOUSE_CLICK_DRAG_REPEAT_RELEASE, CURSOR_UPARROW,
                  step_area<rec::knobs(0), +1>)),
    group({5, 5, 8, 8}, tip(1)));

// The Gauge constructor fills table_header during static initialisation, before any test reads it.
GAUGEHDR table_header;
Gauge table_gauge{table_header, "t_1", 300, table_elements, table_mouse};

TEST(GaugeTables, ElementsAreChainedInDrawingOrder) {
  EXPECT_EQ(table_header.gauge_header_version, 0x320u);
  EXPECT_STREQ(table_header.gauge_name, "t_1");
  EXPECT_EQ(table_header.size_x, 300u);
  EXPECT_EQ(table_header.mouse_rect, table_mouse.data());
  EXPECT_NE(table_header.draw_routine, nullptr);

  const ID expected[] = {1000, 1001, 1100, 1101, 1102, 1103, 1200};
  // Only the first slot of the header's list is used; the rest of the chain hangs off each
  // element's next_element[0], and a null next_element array ends it.
  ELEMENT_HEADER* e = table_header.elements_list[0];
  EXPECT_EQ(table_header.elements_list[1], nullptr);
  for (ID resource : expected) {
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->resource_id, resource);
    e = e->next_element != nullptr ? e->next_element[0] : nullptr;
  }
  EXPECT_EQ(e, nullptr);

  // This is the third element in the chain, the first needle variant, with resource 1100.
  const ELEMENT_HEADER& needle = *table_header.elements_list[0]->next_element[0]->next_element[0];
  EXPECT_EQ(needle.element_type, ELEMENT_TYPE_NEEDLE);
  EXPECT_EQ(needle.image_flags, 0x83u);
  EXPECT_EQ(needle.kind.needle.center.x, 50);
  EXPECT_EQ(needle.kind.needle.max_degrees_per_tick, 10.0);
}

TEST(GaugeTables, MouseListOpensWithAnEmptyParentAndNestsEachGroup) {
  struct Row {
    MOUSE_RECT_TYPE type;
    PIXBOX box;
    CURSOR_TYPE cursor;
    FLAGS32 flags;
    const char* format;
  };
  // An empty parent opens the list. Each group, and the whole-gauge hover, is a parent carrying
  // its box, then its tooltip and child rows with boxes relative to that box, then an end marker.
  // One more end marker closes the whole list.
  const Row expected[] = {
      {MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_PARENT, {0, 0, 300, 200}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_CHILD, {0, 0, 300, 200}, CURSOR_NONE, MOUSE_MOVE, nullptr},
      {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_PARENT, {10, 20, 40, 30}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_TOOLTIP, {0, 0, 40, 30}, CURSOR_NONE, 0, "%2!s!"},
      {MOUSE_RECT_CHILD, {0, 0, 40, 30}, CURSOR_HAND, 0xA0400000, nullptr},
      {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_PARENT, {100, 100, 40, 20}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_CHILD, {0, 0, 20, 20}, CURSOR_DOWNARROW, 0xA2AA0000, nullptr},
      {MOUSE_RECT_CHILD, {20, 0, 20, 20}, CURSOR_UPARROW, 0xA2AA0000, nullptr},
      {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_PARENT, {5, 5, 8, 8}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_TOOLTIP, {0, 0, 8, 8}, CURSOR_NONE, 0, "%1!s!"},
      {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr},
      {MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr},
  };
  // Equal sizes make the row-by-row loop cover every row, so a missing or extra row fails here.
  ASSERT_EQ(table_mouse.size(), std::size(expected));
  for (std::size_t i = 0; i < table_mouse.size(); ++i) {
    const MOUSERECT& r = table_mouse[i];
    const Row& x = expected[i];
    EXPECT_EQ(r.rect_type, x.type) << i;
    EXPECT_EQ(r.relative_box.x, x.box.x) << i;
    EXPECT_EQ(r.relative_box.y, x.box.y) << i;
    EXPECT_EQ(r.relative_box.width, x.box.width) << i;
    EXPECT_EQ(r.relative_box.height, x.box.height) << i;
    EXPECT_EQ(r.cursor, x.cursor) << i;
    EXPECT_EQ(r.mouse_flags, x.flags) << i;
    // Only child rows carry a mouse function; parents, tooltips and end markers carry none.
    EXPECT_EQ(r.mouse_function != nullptr, r.rect_type == MOUSE_RECT_CHILD) << i;
    if (x.format != nullptr) {
      EXPECT_STREQ(r.tooltip_format, x.format) << i;
      // Every tooltip row points at the same two-entry argument array, and only the format
      // differs.
      EXPECT_EQ(r.tooltip_arg_count, 2u) << i;
      EXPECT_EQ(r.tooltip_args, tip.args.data()) << i;
    }
  }
  EXPECT_EQ(tip.args[1].text_callback, text_tip<rec::values(24)>);
  // At index n, tooltip_formats holds the format that picks argument n.
  EXPECT_STREQ(tooltip_formats[56], "%56!s!");
}

}  // namespace
}  // namespace tarvik::testing
