// The frame's 80 text constants, built when a module loads and released when it
// unloads. The sound module reads the callout file's name; no module reads the others.
#pragma once

#include <string>

namespace tarvik::header_text {

inline constexpr int kCount = 80;
// All of them, in the order they are built.
extern const std::string all[kCount];
// "sound.ini"
extern const std::string& sound_ini;

}  // namespace tarvik::header_text
