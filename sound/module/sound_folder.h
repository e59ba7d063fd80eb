// The sound folder: two texts of the block, written by the systems module, name
// it. Paths built from it stay within what Windows paths allow.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "aircraft_state.h"

namespace tarvik::sound {

// The longest path that is formed: MAX_PATH less its NUL.
inline constexpr std::size_t kMaxPathLength = 259;

// A text of the block up to its first NUL; a text without one ends with its buffer.
template <std::size_t N>
std::string_view block_text(const char (&text)[N]) {
  std::size_t length = 0;
  while (length < N && text[length] != '\0') ++length;
  return {text, length};
}

// `sound_path_head`, then `sound_path_tail`, then a backslash.
std::string sound_folder(const AircraftState& state);

// `folder` followed by `name`, or nothing when that would be longer than a path may be.
std::optional<std::string> path_in_folder(std::string_view folder, std::string_view name);

}  // namespace tarvik::sound
