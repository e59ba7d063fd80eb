// A circuit-breaker panel (530 x 595): 36 breakers in four rows of nine. A left
// click flips one breaker; a right click flips it and sets its whole row to its
// new state; a right click elsewhere on the panel closes the panel's window.
//
// Built once per side: TARVIK_BREAKER_GAUGE names the gauge (p8_1, p9_1),
// TARVIK_BREAKER_FIRST_SWITCH is breaker 1's switch record and
// TARVIK_BREAKER_WINDOW the panel's window.
#include <cstddef>
#include <utility>

#include "gauge_table.h"
#include "panel_windows.h"

#define TARVIK_PASTE(a, b) a##b
#define TARVIK_JOIN(a, b) TARVIK_PASTE(a, b)
#define TARVIK_QUOTE(a) #a
#define TARVIK_STRING(a) TARVIK_QUOTE(a)
#define BREAKER_HEADER TARVIK_JOIN(TARVIK_BREAKER_GAUGE, _header)

GAUGEHDR BREAKER_HEADER;

namespace tarvik::circuit_breakers {
namespace {

constexpr int kFirstSwitch = TARVIK_BREAKER_FIRST_SWITCH;
constexpr UINT32 kWindow = TARVIK_BREAKER_WINDOW;

constexpr int kColumns = 9;
constexpr int kRows = 4;
constexpr int kBreakers = kColumns * kRows;
constexpr int column_x[kColumns] = {90, 131, 173, 215, 258, 299, 341, 382, 425};
constexpr int row_y[kRows] = {103, 227, 352, 476};

// Breaker k (1 to 36) lies in row (k - 1) / 9 and column (k - 1) % 9, counted from 0.
constexpr IntRecord breaker(int k) { return rec::switches(kFirstSwitch + k - 1); }
constexpr PIXPOINT breaker_place(int k) {
  return {column_x[(k - 1) % kColumns], row_y[(k - 1) / kColumns]};
}

namespace bodies {
// Every breaker of the row that differs from `value` takes it and is committed.
void set_switch_row(AircraftState& s, int row, std::int32_t value) {
  for (int k = row * kColumns + 1; k <= (row + 1) * kColumns; ++k) {
    IntControl& r = at(s, breaker(k));
    if (r.value == value) continue;
    r.value = value;
    r.commit();
  }
}

template <int K>
void switch_click(AircraftState& s, FLAGS32 flags) {
  IntControl& r = at(s, breaker(K));
  if ((flags & MOUSE_LEFTSINGLE) != 0) {
    kind_bodies::toggle<breaker(K)>(s, flags);
  } else if ((flags & MOUSE_RIGHTSINGLE) != 0) {
    kind_bodies::toggle<breaker(K)>(s, flags);
    set_switch_row(s, (K - 1) / kColumns, r.value);
  }
}
}  // namespace bodies

// Breaker k's picture: bright by the lighting, frame 2 x lighting + position.
template <int K>
constexpr PELEMENT_CALLBACK switch_frame_cb = control_picture<breaker(K), 2>;

// Breaker k: its picture (8 frames from bitmap 993 + 8k), its box and tooltip.
template <int K>
constexpr ELEMENT_HEADER breaker_picture() {
  return icon(993 + 8 * K, breaker_place(K), 8, switch_frame_cb<K>);
}

template <std::size_t... I>
constexpr auto breaker_pictures(std::index_sequence<I...>) {
  return elements(breaker_picture<I + 1>()...);
}

template <std::size_t... I>
constexpr auto breaker_tips(std::index_sequence<I...>) {
  return tooltip_table(text_tip<breaker(I + 1)>...);
}
constexpr auto breaker_tip = breaker_tips(std::make_index_sequence<kBreakers>());

template <int K>
constexpr MouseRows<4> breaker_group() {
  const PIXPOINT at = breaker_place(K);
  return group({at.x, at.y, 26, 58}, breaker_tip(K),
               area(MOUSE_CLICKS, CURSOR_HAND, mouse_callback<bodies::switch_click<K>>));
}

template <std::size_t... I>
constexpr auto panel_mouse(std::index_sequence<I...>) {
  return mouse_list(
      group({0, 0, 530, 595}, area(MOUSE_RIGHTSINGLE, CURSOR_NONE, toggle_window<kWindow>)),
      breaker_group<I + 1>()...);
}

constexpr auto panel_elements = elements(background(5001), lit_picture(5002),
                                         breaker_pictures(std::make_index_sequence<kBreakers>()));
constexpr auto panel_mouse_list = panel_mouse(std::make_index_sequence<kBreakers>());

Gauge panel{BREAKER_HEADER, TARVIK_STRING(TARVIK_BREAKER_GAUGE), 530, panel_elements,
            panel_mouse_list};

}  // namespace
}  // namespace tarvik::circuit_breakers
