// Texture gauges of the virtual cockpit, built from a module's list of rows.
//
// Every gauge of these modules is a texture of the 3D cockpit: a static picture
// of bitmap R with a strip of frames R, R + 1, ... drawn over it at (0, 0), label
// overlays on top, and at most one mouse area. One row per gauge:
//
//   inline constexpr TextureRow frames_textures[] = {
//       lit_texture("Frm1_1", 60001, 256),
//       lit_texture("Cnc02", 60101, 256, {label(60105), label(60109, {20, 40})}),
//       language_cover("PRI_COV_FLAPS", 5061, 64).with(tooltip_area(108, flaps_tip)),
//       ...};
//   constinit TextureGauges<frames_textures> frames_gauges;   // in one unit
//
// and the module's Linkage names the tables and single gauges in module order:
//   TARVIK_VC_MODULE_LINKAGE(frames_gauges.headers(), Frt_hndl_header)
//
// A table is constant data: the rows are read at compile time, and the gauges'
// headers, elements and mouse lists are laid out in a few arrays of the table,
// with no code per gauge.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>

#include "gauge_table.h"
#include "module.h"
#include "texture_pictures.h"

namespace tarvik::vc {

// ---- Rows ------------------------------------------------------------------------------------

// A label overlay: four frames by lighting level at its own place, drawn only
// with the international lettering.
struct Label {
  ID bitmap;
  PIXPOINT at;
};
constexpr Label label(ID bitmap, PIXPOINT at = {0, 0}) { return {bitmap, at}; }

// The one mouse area of a texture, over the whole gauge: its tooltip and, where
// the texture is a control, its click action. (What a row has is kept in flags:
// with the null-pointer sanitizer the compiler cannot compare a function's
// address with null at compile time.)
struct GaugeArea {
  bool present = false;
  SINT32 height = 0;
  PTOOLTIP_TEXT_CALLBACK tip = nullptr;
  bool clickable = false;
  FLAGS32 flags = 0;
  CURSOR_TYPE cursor = CURSOR_NONE;
  PMOUSE_FUNCTION click = nullptr;
};
// A tooltip alone, no click action.
constexpr GaugeArea tooltip_area(SINT32 height, PTOOLTIP_TEXT_CALLBACK tip) {
  return {true, height, tip, false, 0, CURSOR_NONE, nullptr};
}
// A click action with its tooltip.
constexpr GaugeArea click_area(SINT32 height, FLAGS32 flags, PMOUSE_FUNCTION click,
                               PTOOLTIP_TEXT_CALLBACK tip, CURSOR_TYPE cursor = CURSOR_HAND) {
  return {true, height, tip, true, flags, cursor, click};
}

inline constexpr std::size_t kMaxLabels = 4;

// One texture gauge.
struct TextureRow {
  PCSTRINGZ name;  // the texture's name, as the host maps it onto the 3D model
  UINT32 size;     // the width of its bitmap
  ID bitmap;       // the static picture, and the strip's first frame
  UINT32 frames;   // frames of the strip drawn over the static picture
  PELEMENT_CALLBACK picture;
  std::array<Label, kMaxLabels> labels{};
  std::size_t label_count = 0;
  GaugeArea area{};
  bool own_mouse = false;  // a mouse list of its own, instead of `area`
  const MOUSERECT* mouse = nullptr;

  constexpr TextureRow with(GaugeArea a) const {
    TextureRow row = *this;
    row.area = a;
    return row;
  }
  // A mouse list built with mouse_list(); it must be one object for the whole
  // module (an inline constexpr variable where a header defines it).
  constexpr TextureRow with(const MOUSERECT* list) const {
    TextureRow row = *this;
    row.own_mouse = true;
    row.mouse = list;
    return row;
  }
};

// A strip of `frames` pictures over its first frame, chosen by `picture`.
constexpr TextureRow picture_strip(PCSTRINGZ name, ID bitmap, UINT32 size, UINT32 frames,
                                   PELEMENT_CALLBACK picture,
                                   std::initializer_list<Label> labels = {}) {
  if (labels.size() > kMaxLabels) throw "a texture carries at most four label overlays";
  TextureRow row{name, size, bitmap, frames, picture};
  for (const Label& l : labels) row.labels[row.label_count++] = l;
  return row;
}

// A lit texture: frames R to R + 3 by lighting level over the unlit artwork R,
// with its label overlays.
constexpr TextureRow lit_texture(PCSTRINGZ name, ID bitmap, UINT32 size,
                                 std::initializer_list<Label> labels = {}) {
  return picture_strip(name, bitmap, size, 4, lighting_frame_cb, labels);
}
// A lit texture that also lights by itself (bright flag by the lighting level).
constexpr TextureRow bright_lit_texture(PCSTRINGZ name, ID bitmap, UINT32 size) {
  return picture_strip(name, bitmap, size, 4, lit_background_cb);
}
// A language pair: its own Russian frames R to R + 3 and a full-size label
// overlay with the international lettering; exactly one of the two shows.
constexpr TextureRow language_pair(PCSTRINGZ name, ID bitmap, UINT32 size, ID international) {
  return picture_strip(name, bitmap, size, 4, russian_overlay_cb, {label(international)});
}
// A language cover: frames R to R + 7, the Russian and the international
// artwork of each lighting level.
constexpr TextureRow language_cover(PCSTRINGZ name, ID bitmap, UINT32 size) {
  return picture_strip(name, bitmap, size, 8, cover_language_cb);
}

// ---- Tables
// --------------------------------------------------------------------------------------

// A run of gauge headers in a module's order: one gauge or a whole table.
struct HeaderRun {
  GAUGEHDR* first;
  std::size_t count;
  constexpr HeaderRun(GAUGEHDR& one) : first(&one), count(1) {}
  constexpr HeaderRun(GAUGEHDR* run_first, std::size_t run_count)
      : first(run_first), count(run_count) {}
};

namespace detail {
// Mouse entries of a gauge with a whole-gauge area: the list's opening parent,
// the area's parent, its tooltip, its click child if any, two end markers.
constexpr std::size_t mouse_entries(const TextureRow& row) {
  if (!row.area.present) return 0;
  return 5 + (row.area.clickable ? 1 : 0);
}
}  // namespace detail

// The gauges of a list of rows, laid out in place. `Rows` is an inline constexpr
// array of TextureRow; define the table constinit in one unit of the module.
template <const auto& Rows>
class TextureGauges {
 public:
  static constexpr std::size_t kGauges = std::size(Rows);

  constexpr TextureGauges() {
    std::size_t element_at = 0;
    std::size_t mouse_at = 0;
    std::size_t tip_at = 0;
    for (std::size_t g = 0; g < kGauges; ++g) {
      const TextureRow& row = Rows[g];
      if (row.area.present && row.own_mouse) throw "a texture has one mouse list";
      const std::size_t first = element_at;
      elements_[element_at++] = static_picture(row.bitmap, {0, 0});
      elements_[element_at++] = icon(row.bitmap, {0, 0}, row.frames, row.picture);
      for (std::size_t l = 0; l < row.label_count; ++l) {
        elements_[element_at++] =
            icon(row.labels[l].bitmap, row.labels[l].at, 4, indication_overlay_cb);
      }
      for (std::size_t e = first; e < element_at; ++e) {
        const bool last = e + 1 == element_at;
        links_[e] = {last ? nullptr : &elements_[e + 1], nullptr};
        elements_[e].next_element = last ? nullptr : links_[e].data();
      }
      roots_[g] = {&elements_[first], nullptr};

      const MOUSERECT* mouse = row.mouse;
      if (row.area.present) {
        mouse = &rects_[mouse_at];
        mouse_at = add_area(row, mouse_at, tip_at);
      }
      headers_[g] = gauge_header(row.name, roots_[g].data(), row.size, mouse);
    }
  }
  TextureGauges(const TextureGauges&) = delete;
  TextureGauges& operator=(const TextureGauges&) = delete;

  // The gauges' headers, in row order, for the module's Linkage.
  constexpr HeaderRun headers() { return {headers_.data(), kGauges}; }

 private:
  static constexpr std::size_t count_elements() {
    std::size_t n = 0;
    for (const TextureRow& row : Rows) n += 2 + row.label_count;
    return n;
  }
  static constexpr std::size_t count_mouse_entries() {
    std::size_t n = 0;
    for (const TextureRow& row : Rows) n += detail::mouse_entries(row);
    return n;
  }
  static constexpr std::size_t count_tips() {
    std::size_t n = 0;
    for (const TextureRow& row : Rows) n += row.area.present ? 1 : 0;
    return n;
  }

  // The row's mouse list: its area over the whole gauge (size x height).
  constexpr std::size_t add_area(const TextureRow& row, std::size_t at, std::size_t& tip_at) {
    const PIXBOX box{0, 0, static_cast<SINT32>(row.size), row.area.height};
    rects_[at++] = tarvik::rect(MOUSE_RECT_PARENT, {0, 0, 0, 0}, CURSOR_NONE, 0, nullptr);
    rects_[at++] = tarvik::rect(MOUSE_RECT_PARENT, box, CURSOR_NONE, 0, nullptr);
    args_[tip_at] = MOUSE_ARG{nullptr, 0.0, row.area.tip};
    MOUSERECT tip = tarvik::rect(MOUSE_RECT_TOOLTIP, box, CURSOR_NONE, 0, nullptr);
    tip.tooltip_format = tooltip_formats[1];
    tip.tooltip_arg_count = 1;
    tip.tooltip_args = &args_[tip_at++];
    rects_[at++] = tip;
    if (row.area.clickable) {
      rects_[at++] =
          tarvik::rect(MOUSE_RECT_CHILD, box, row.area.cursor, row.area.flags, row.area.click);
    }
    rects_[at++] = end_marker();
    rects_[at++] = end_marker();
    return at;
  }

  std::array<GAUGEHDR, kGauges> headers_{};
  std::array<ELEMENT_HEADER, count_elements()> elements_{};
  std::array<std::array<PELEMENT_HEADER, 2>, count_elements()> links_{};
  std::array<std::array<PELEMENT_HEADER, 2>, kGauges> roots_{};
  std::array<MOUSERECT, count_mouse_entries()> rects_{};
  std::array<MOUSE_ARG, count_tips()> args_{};
};

// ---- The module's Linkage
// -------------------------------------------------------------------------

// Linkage with the gauges of the runs, in order, and the module routines of
// every module that binds the block at initialisation.
constexpr GAUGESLINKAGE module_linkage(std::initializer_list<HeaderRun> runs) {
  GAUGESLINKAGE linkage{GAUGE_MODULE_ID,          module_init, module_deinit, 0, 0,
                        GAUGE_MODULE_VERSION_FSX, {}};
  std::size_t at = 0;
  for (const HeaderRun& run : runs) {
    for (std::size_t i = 0; i < run.count; ++i) {
      if (at + 1 >= MAX_GAUGES_PER_MODULE) throw "more gauges than a module's Linkage holds";
      linkage.gauge_header_ptr[at++] = run.first + i;
    }
  }
  return linkage;
}

}  // namespace tarvik::vc

#define TARVIK_VC_MODULE_LINKAGE(...)                                                          \
  extern "C" {                                                                                 \
  TARVIK_EXPORT constinit GAUGESLINKAGE Linkage = ::tarvik::vc::module_linkage({__VA_ARGS__}); \
  }
