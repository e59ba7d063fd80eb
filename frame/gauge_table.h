// Table builders: a gauge's source lists its elements in drawing order and its
// mouse groups in list order, one line per row, e.g.
//
//   constexpr auto p0_3_elements = elements(
//       background(1000, 682),
//       lit_picture(1001),
//       icon(1010, {604, 0}, 8, buttons_6_img), ...);
//   constexpr auto p0_3_mouse = mouse_list(
//       whole_gauge_hover({0, 0, 682, 470}, clear_view_highlights),
//       group({527, 68, 103, 51}, p0_3_tip(5), area(MOUSE_CLICKS_AND_MOVE, CURSOR_HAND,
//       hover_p0_2_click)),
//       ...);
//   GAUGEHDR p0_3_header;
//   Gauge p0_3{p0_3_header, "p0_3", 682, p0_3_elements, p0_3_mouse};
// and the module's unit: TARVIK_MODULE_LINKAGE(&p0_1_header, ..., &p0_3_header)
#pragma once

#include <array>
#include <cstddef>
#include <tuple>
#include <type_traits>

#include "gauges.h"
#include "kinds.h"
#include "module.h"

namespace tarvik {

// ---- Placing -----------------------------------------------------------------------------

// A point or box of rows that several gauges list alike, each placing them by its `origin`.
constexpr PIXPOINT placed(PIXPOINT origin, PIXPOINT point) {
  return {origin.x + point.x, origin.y + point.y};
}
constexpr PIXBOX placed_box(PIXPOINT origin, PIXBOX box) {
  return {origin.x + box.x, origin.y + box.y, box.width, box.height};
}

// ---- Elements --------------------------------------------------------------------------

constexpr FLAGS32 kPictureFlags = IMAGE_USE_TRANSPARENCY | IMAGE_USE_ERASE;  // 0x3
constexpr FLAGS32 kNeedleFlags = kPictureFlags | IMAGE_BILINEAR_COLOR;       // 0x83
constexpr FLAGS32 kTextFlags = kPictureFlags | IMAGE_USE_BRIGHT;             // 0x7
constexpr FLAGS32 kOverlayFlags = IMAGE_USE_ALPHA | kPictureFlags;  // 0x2003: blended by its alpha

template <std::size_t N>
using ElementRows = std::array<ELEMENT_HEADER, N>;

constexpr ELEMENT_HEADER element(ELEMENT_TYPE_ENUM type, ID resource, PIXPOINT position,
                                 FLAGS32 flags, PELEMENT_CALLBACK callback) {
  ELEMENT_HEADER e{};
  e.element_type = type;
  e.resource_id = resource;
  e.position = position;
  e.image_flags = flags;
  e.callback = callback;
  e.next_element = nullptr;
  e.kind.icon = ICON_FIELDS{0};
  return e;
}

// The gauge's root: its background picture at (0, 0).
constexpr ELEMENT_HEADER background(ID resource, FLAGS32 flags = kPictureFlags) {
  return element(ELEMENT_TYPE_STATIC_IMAGE, resource, {0, 0}, flags, nullptr);
}
constexpr ELEMENT_HEADER static_picture(ID resource, PIXPOINT position,
                                        FLAGS32 flags = kPictureFlags) {
  return element(ELEMENT_TYPE_STATIC_IMAGE, resource, position, flags, nullptr);
}

// A picture with `frames` consecutive bitmaps; the callback returns the frame.
constexpr ELEMENT_HEADER icon(ID resource, PIXPOINT position, UINT32 frames,
                              PELEMENT_CALLBACK callback, FLAGS32 flags = kPictureFlags) {
  ELEMENT_HEADER e = element(ELEMENT_TYPE_ICON, resource, position, flags, callback);
  e.kind.icon = ICON_FIELDS{frames};
  return e;
}

// Two renderings of one picture at one place, one shown at a time (a radio's
// unlit and lit set, a panel's two artwork sets): bitmaps `first` and `second`,
// each with `frames` frames, and their callbacks in the same order.
constexpr ElementRows<2> icon_pair(ID first, ID second, PIXPOINT position, UINT32 frames,
                                   const std::array<PELEMENT_CALLBACK, 2>& callbacks) {
  return {icon(first, position, frames, callbacks[0]),
          icon(second, position, frames, callbacks[1])};
}

// A four-frame lit picture of the whole gauge (or of an instrument's layer).
constexpr ELEMENT_HEADER lit_picture(ID resource, PIXPOINT position = {0, 0}) {
  return icon(resource, position, 4, lit_background_cb);
}

// A needle's geometry and scale: either points or clock angles, or neither
// (then the value is an angle in degrees clockwise from 3 o'clock).
struct NeedleGeometry {
  PIXPOINT center;
  PIXPOINT pivot;
  double max_degrees_per_tick;
  const NONLINEARITY* scale_points = nullptr;
  const NEEDLE_ANGLE* scale_angles = nullptr;
  UINT32 scale_count = 0;
};

template <std::size_t N>
constexpr NeedleGeometry needle_geometry(PIXPOINT center, PIXPOINT pivot, double rate,
                                         const NEEDLE_ANGLE (&angles)[N]) {
  return {center, pivot, rate, nullptr, angles, static_cast<UINT32>(N)};
}
template <std::size_t N>
constexpr NeedleGeometry needle_geometry(PIXPOINT center, PIXPOINT pivot, double rate,
                                         const NONLINEARITY (&points)[N]) {
  return {center, pivot, rate, points, nullptr, static_cast<UINT32>(N)};
}
constexpr NeedleGeometry needle_geometry(PIXPOINT center, PIXPOINT pivot, double rate) {
  return {center, pivot, rate};
}

constexpr ELEMENT_HEADER needle(ID resource, const NeedleGeometry& g, PELEMENT_CALLBACK callback,
                                FLAGS32 flags = kNeedleFlags) {
  ELEMENT_HEADER e = element(ELEMENT_TYPE_NEEDLE, resource, g.center, flags, callback);
  e.kind.needle = NEEDLE_FIELDS{g.center,       g.pivot,       g.scale_points,
                                g.scale_angles, g.scale_count, g.max_degrees_per_tick};
  return e;
}

// A lighting-variant needle row: four needles with one geometry, bitmaps
// resource .. resource + 3, one callback per lighting level.
constexpr ElementRows<4> needle_variants(ID resource, const NeedleGeometry& g,
                                         const std::array<PELEMENT_CALLBACK, 4>& callbacks,
                                         FLAGS32 flags = kNeedleFlags) {
  return {needle(resource, g, callbacks[0], flags), needle(resource + 1, g, callbacks[1], flags),
          needle(resource + 2, g, callbacks[2], flags),
          needle(resource + 3, g, callbacks[3], flags)};
}

constexpr ELEMENT_HEADER slider(ID resource, PIXPOINT position, double scale_x, double scale_y,
                                PELEMENT_CALLBACK callback, FLAGS32 flags = kPictureFlags) {
  ELEMENT_HEADER e = element(ELEMENT_TYPE_SLIDER, resource, position, flags, callback);
  e.kind.slider = SLIDER_FIELDS{scale_x, scale_y};
  return e;
}
constexpr ElementRows<4> slider_variants(ID resource, PIXPOINT position, double scale_x,
                                         double scale_y,
                                         const std::array<PELEMENT_CALLBACK, 4>& callbacks) {
  return {slider(resource, position, scale_x, scale_y, callbacks[0]),
          slider(resource + 1, position, scale_x, scale_y, callbacks[1]),
          slider(resource + 2, position, scale_x, scale_y, callbacks[2]),
          slider(resource + 3, position, scale_x, scale_y, callbacks[3])};
}

constexpr ELEMENT_HEADER moving_image(ID resource, PIXPOINT position, double min_value,
                                      double max_value, PELEMENT_CALLBACK callback,
                                      FLAGS32 flags = kPictureFlags) {
  ELEMENT_HEADER e = element(ELEMENT_TYPE_MOVING_IMAGE, resource, position, flags, callback);
  e.kind.moving_image = MOVING_IMAGE_FIELDS{min_value, max_value};
  return e;
}
constexpr ElementRows<4> moving_image_variants(ID resource, PIXPOINT position, double min_value,
                                               double max_value,
                                               const std::array<PELEMENT_CALLBACK, 4>& callbacks) {
  return {moving_image(resource, position, min_value, max_value, callbacks[0]),
          moving_image(resource + 1, position, min_value, max_value, callbacks[1]),
          moving_image(resource + 2, position, min_value, max_value, callbacks[2]),
          moving_image(resource + 3, position, min_value, max_value, callbacks[3])};
}

constexpr ELEMENT_HEADER sprite(ID resource, PIXPOINT position, double scale,
                                PELEMENT_CALLBACK callback, FLAGS32 flags = kNeedleFlags) {
  ELEMENT_HEADER e = element(ELEMENT_TYPE_SPRITE, resource, position, flags, callback);
  e.kind.sprite = SPRITE_FIELDS{scale};
  return e;
}
constexpr ElementRows<4> sprite_variants(ID resource, PIXPOINT position, double scale,
                                         const std::array<PELEMENT_CALLBACK, 4>& callbacks) {
  return {sprite(resource, position, scale, callbacks[0]),
          sprite(resource + 1, position, scale, callbacks[1]),
          sprite(resource + 2, position, scale, callbacks[2]),
          sprite(resource + 3, position, scale, callbacks[3])};
}

// How a text string is drawn, besides its text colour.
struct TextStyle {
  PIXPOINT box_size;  // width and height of the text box
  PCSTRINGZ font_name;
  SINT32 font_weight;
  UINT32 font_charset;
  UINT32 draw_text_flags;  // DT_* flags
  UINT32 bg_color;
  UINT32 highlight_color;
};

// A text string; the callback writes into `buffer`, which shows at most N - 1
// characters (one byte stays for the NUL).
template <std::size_t N>
constexpr ELEMENT_HEADER text_string(PIXPOINT position, char (&buffer)[N], UINT32 fg_color,
                                     const TextStyle& style, PELEMENT_CALLBACK callback,
                                     FLAGS32 flags = kTextFlags) {
  static_assert(N >= 2, "a text buffer holds at least one character and the NUL");
  ELEMENT_HEADER e = element(ELEMENT_TYPE_STRING, 0, position, flags, callback);
  e.kind.string = STRING_FIELDS{buffer,
                                static_cast<UINT32>(N - 1),
                                fg_color,
                                style.bg_color,
                                style.highlight_color,
                                style.box_size,
                                style.font_name,
                                style.font_weight,
                                style.font_charset,
                                style.draw_text_flags};
  return e;
}
template <std::size_t N>
constexpr ELEMENT_HEADER text_string(PIXPOINT position, char (&buffer)[N], UINT32 fg_color,
                                     PELEMENT_CALLBACK callback, FLAGS32 flags = kTextFlags) {
  return text_string(position, buffer, fg_color, TextStyle{}, callback, flags);
}

namespace detail {
template <class T>
struct RowCount : std::integral_constant<std::size_t, 1> {};
template <std::size_t N>
struct RowCount<ElementRows<N>> : std::integral_constant<std::size_t, N> {};
template <class T, std::size_t M, std::size_t N>
constexpr void append(std::array<T, M>& out, std::size_t& at, const std::array<T, N>& rows) {
  for (const T& r : rows) out[at++] = r;
}
template <class T, std::size_t M>
constexpr void append(std::array<T, M>& out, std::size_t& at, const T& row) {
  out[at++] = row;
}
}  // namespace detail

// Elements in drawing order; the first is the root (the background).
template <class... Rows>
constexpr auto elements(const Rows&... rows) {
  ElementRows<(detail::RowCount<Rows>::value + ...)> out{};
  std::size_t at = 0;
  (detail::append(out, at, rows), ...);
  return out;
}

// ---- Mouse list --------------------------------------------------------------------------

template <std::size_t N>
using MouseRows = std::array<MOUSERECT, N>;

// The mouse rows' usual flags and cursors, short enough to keep one row a line.
inline constexpr FLAGS32 kClick = MOUSE_CLICKS;                    // left or right click
inline constexpr FLAGS32 kHeld = MOUSE_CLICK_DRAG_REPEAT_RELEASE;  // also drag, repeat, release
inline constexpr FLAGS32 kHotspot = MOUSE_CLICKS_AND_MOVE;         // clicks and moves
inline constexpr CURSOR_TYPE kHand = CURSOR_HAND;
inline constexpr CURSOR_TYPE kUp = CURSOR_UPARROW;
inline constexpr CURSOR_TYPE kDown = CURSOR_DOWNARROW;
inline constexpr CURSOR_TYPE kLeft = CURSOR_LEFTARROW;
inline constexpr CURSOR_TYPE kRight = CURSOR_RIGHTARROW;

constexpr MOUSERECT rect(MOUSE_RECT_TYPE type, PIXBOX box, CURSOR_TYPE cursor, FLAGS32 flags,
                         PMOUSE_FUNCTION callback) {
  return MOUSERECT{type, box, cursor, flags, callback, nullptr, 0, nullptr};
}
constexpr MOUSERECT end_marker() {
  return rect(MOUSE_RECT_EOL, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr);
}

// A child area filling its group's box.
struct Area {
  bool fills_box;
  PIXBOX box;  // relative to the group's box when not filling it
  FLAGS32 flags;
  CURSOR_TYPE cursor;
  PMOUSE_FUNCTION callback;
};
constexpr Area area(FLAGS32 flags, CURSOR_TYPE cursor, PMOUSE_FUNCTION callback) {
  return {true, {0, 0, 0, 0}, flags, cursor, callback};
}
// A child area on part of its group's box (x, y relative to the group).
constexpr Area area_at(PIXBOX box, FLAGS32 flags, CURSOR_TYPE cursor, PMOUSE_FUNCTION callback) {
  return {false, box, flags, cursor, callback};
}

// A tooltip entry naming one argument of the gauge's table.
struct Tip {
  int argument;  // from 1
  UINT32 arg_count;
  const MOUSE_ARG* args;
};

// The gauge's tooltip argument table: `p0_2_tip(3)` names argument 3.
template <std::size_t N>
struct TooltipTable {
  std::array<MOUSE_ARG, N> args;
  constexpr Tip operator()(int argument) const {
    if (argument < 1 || argument > static_cast<int>(N)) throw "tooltip argument out of range";
    return {argument, static_cast<UINT32>(N), args.data()};
  }
};
template <class... Callbacks>
constexpr TooltipTable<sizeof...(Callbacks)> tooltip_table(Callbacks... callbacks) {
  return {{MOUSE_ARG{nullptr, 0.0, callbacks}...}};
}

// "%1!s!" to "%99!s!".
#define TARVIK_F10(d)                                                                       \
  "%" #d "0!s!", "%" #d "1!s!", "%" #d "2!s!", "%" #d "3!s!", "%" #d "4!s!", "%" #d "5!s!", \
      "%" #d "6!s!", "%" #d "7!s!", "%" #d "8!s!", "%" #d "9!s!"
inline constexpr const char* tooltip_formats[100] = {"",
                                                     "%1!s!",
                                                     "%2!s!",
                                                     "%3!s!",
                                                     "%4!s!",
                                                     "%5!s!",
                                                     "%6!s!",
                                                     "%7!s!",
                                                     "%8!s!",
                                                     "%9!s!",
                                                     TARVIK_F10(1),
                                                     TARVIK_F10(2),
                                                     TARVIK_F10(3),
                                                     TARVIK_F10(4),
                                                     TARVIK_F10(5),
                                                     TARVIK_F10(6),
                                                     TARVIK_F10(7),
                                                     TARVIK_F10(8),
                                                     TARVIK_F10(9)};
#undef TARVIK_F10

namespace detail {
constexpr std::size_t items(const Area&) { return 1; }
constexpr std::size_t items(const Tip&) { return 1; }
constexpr MOUSERECT item(PIXBOX box, const Area& a) {
  return rect(MOUSE_RECT_CHILD, a.fills_box ? PIXBOX{0, 0, box.width, box.height} : a.box, a.cursor,
              a.flags, a.callback);
}
constexpr MOUSERECT item(PIXBOX box, const Tip& t) {
  MOUSERECT r = rect(MOUSE_RECT_TOOLTIP, {0, 0, box.width, box.height}, CURSOR_NONE, 0, nullptr);
  r.tooltip_format = tooltip_formats[t.argument];
  r.tooltip_arg_count = t.arg_count;
  r.tooltip_args = t.args;
  return r;
}
}  // namespace detail

// One group: the control's box, then its tooltip entry and child areas, then an
// end marker. A group with only a tooltip labels a lamp or an instrument.
template <class... Items>
constexpr MouseRows<sizeof...(Items) + 2> group(PIXBOX box, const Items&... items) {
  return {rect(MOUSE_RECT_PARENT, box, CURSOR_NONE, 0, nullptr), detail::item(box, items)...,
          end_marker()};
}

// Several groups in list order as one piece, for a control block that more than one
// gauge lists; mouse_list takes it like a single group.
template <class... Groups>
constexpr auto mouse_groups(const Groups&... groups) {
  MouseRows<(std::tuple_size_v<Groups> + ...)> out{};
  std::size_t at = 0;
  (detail::append(out, at, groups), ...);
  return out;
}

// A tiled view's whole-gauge hover-clear area.
constexpr MouseRows<3> whole_gauge_hover(PIXBOX box, PMOUSE_FUNCTION hover_clear_callback) {
  return group(box, area(MOUSE_MOVE, CURSOR_NONE, hover_clear_callback));
}

// The list: an empty parent at (0, 0), the groups in list order, an end marker.
template <class... Groups>
constexpr auto mouse_list(const Groups&... groups) {
  return mouse_groups(MouseRows<1>{rect(MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr)},
                      groups..., MouseRows<1>{end_marker()});
}

// ---- The gauge ---------------------------------------------------------------------------

// A gauge header: the module's seven standard gauge routines, the gauge's name,
// its root element list, size, mouse list and (for the sound module) callback.
constexpr GAUGEHDR gauge_header(PCSTRINGZ name, PELEMENT_HEADER* elements_list, UINT32 size,
                                const MOUSERECT* mouse, PGAUGE_CALLBACK gauge_callback = nullptr) {
  return GAUGEHDR{GAUGE_HEADER_VERSION_FSX,
                  name,
                  elements_list,
                  gauge_query_routine,
                  gauge_install_routine,
                  gauge_initialize_routine,
                  gauge_update_routine,
                  gauge_generate_routine,
                  gauge_draw_routine,
                  gauge_kill_routine,
                  size,
                  mouse,
                  gauge_callback,
                  0};
}

// A gauge: its elements (mutable: the callbacks set their image flags) chained
// in drawing order, its mouse list, and the header that the module's Linkage
// names. The header is a separate object so that the module's Linkage, in
// another unit, can name it: `extern GAUGEHDR p0_2_header;`.
template <std::size_t NElements>
class Gauge {
 public:
  template <std::size_t NMouse>
  Gauge(GAUGEHDR& header, PCSTRINGZ name, UINT32 size, const ElementRows<NElements>& rows,
        const MouseRows<NMouse>& mouse, PGAUGE_CALLBACK gauge_callback = nullptr)
      : Gauge(header, name, size, rows, mouse.data(), gauge_callback) {}
  Gauge(GAUGEHDR& header, PCSTRINGZ name, UINT32 size, const ElementRows<NElements>& rows,
        const MOUSERECT* mouse = nullptr, PGAUGE_CALLBACK gauge_callback = nullptr)
      : elements_(rows) {
    for (std::size_t i = 0; i < NElements; ++i) {
      links_[i] = {i + 1 < NElements ? &elements_[i + 1] : nullptr, nullptr};
      elements_[i].next_element = i + 1 < NElements ? links_[i].data() : nullptr;
    }
    root_ = {&elements_[0], nullptr};
    header = gauge_header(name, root_.data(), size, mouse, gauge_callback);
  }
  Gauge(const Gauge&) = delete;
  Gauge& operator=(const Gauge&) = delete;

 private:
  ElementRows<NElements> elements_;
  std::array<std::array<PELEMENT_HEADER, 2>, NElements> links_{};
  std::array<PELEMENT_HEADER, 2> root_{};
};

}  // namespace tarvik
