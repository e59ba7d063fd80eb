/*
 * Builds the sound folder and paths in it by plain string concatenation, with path_in_folder
 * refusing any result longer than kMaxPathLength.
 */
#include "sound_folder.h"

namespace tarvik::sound {

std::string sound_folder(const AircraftState& state) {
  std::string folder(block_text(state.sound_path_head));
  folder += block_text(state.sound_path_tail);
  folder += '\\';
  return folder;
}

std::optional<std::string> path_in_folder(std::string_view folder, std::string_view name) {
  if (folder.size() + name.size() > kMaxPathLength) return std::nullopt;
  std::string path(folder);
  path += name;
  return path;
}

}  // namespace tarvik::sound
