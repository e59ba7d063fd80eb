// The names scripts, dumps and descriptions give to the gauge interface's numbers.
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "gauges.h"
#include "panel_windows.h"

namespace tarvik::host {

// Flags as 0x-prefixed lower-case hex: 0x40000083.
inline std::string hex(std::uint32_t x) {
  char buffer[16];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, x, 16);
  return "0x" + std::string(buffer, end);
}

// Element types by their number: "static", "needle", ...
inline constexpr std::string_view kElementTypeNames[] = {"static", "needle", "string", "slider",
                                                         "icon",   "moving", "sprite"};

inline std::string element_type_name(ELEMENT_TYPE_ENUM type) {
  const auto i = static_cast<std::size_t>(type);
  return i < std::size(kElementTypeNames) ? std::string(kElementTypeNames[i])
                                          : std::to_string(type);
}

inline constexpr std::pair<std::string_view, CURSOR_TYPE> kCursorNames[] = {
    {"none", CURSOR_NONE},      {"normal", CURSOR_NORMAL},  {"up", CURSOR_UPARROW},
    {"down", CURSOR_DOWNARROW}, {"left", CURSOR_LEFTARROW}, {"right", CURSOR_RIGHTARROW},
    {"hand", CURSOR_HAND},
};

inline std::string cursor_name(CURSOR_TYPE c) {
  for (const auto& [name, cursor] : kCursorNames) {
    if (cursor == c) return std::string(name);
  }
  return std::to_string(c);
}

// "none normal up down left right hand"
inline std::string_view cursor_name_list() {
  static const std::string list = [] {
    std::string out;
    for (const auto& [name, cursor] : kCursorNames) (out += out.empty() ? "" : " ") += name;
    return out;
  }();
  return list;
}

// A panel window's ident with its name: "10019 (clock)"; the ident alone for
// one the cockpit does not use.
inline std::string window_label(UINT32 ident) {
  const char* name = panel_window_name(ident);
  return std::to_string(ident) + (name != nullptr ? " (" + std::string(name) + ")" : "");
}

// Mouse-list entries by their type: "parent", "child", "tooltip", "end".
inline std::string mouse_entry_kind(MOUSE_RECT_TYPE type) {
  switch (type) {
    case MOUSE_RECT_PARENT:
      return "parent";
    case MOUSE_RECT_CHILD:
      return "child";
    case MOUSE_RECT_TOOLTIP:
      return "tooltip";
    case MOUSE_RECT_EOL:
      return "end";
  }
  return std::to_string(type);
}

}  // namespace tarvik::host
