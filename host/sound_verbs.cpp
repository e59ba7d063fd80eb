// The block's sound-folder texts, as the systems module writes them:
//
//   soundpath head|tail "TEXT"     512 bytes at most, then unterminated
#include <algorithm>
#include <cstring>

#include "script.h"

namespace tarvik::host {
namespace {

void set_sound_path(ScriptLine& line) {
  const Words& w = line.words();
  line.want(3, 3, "soundpath head|tail \"<text>\"");
  AircraftState& block = line.host.block();
  char* field;
  if (w[1].text == "head") {
    field = block.sound_path_head;
  } else if (w[1].text == "tail") {
    field = block.sound_path_tail;
  } else {
    throw ScriptError("usage: soundpath head|tail \"<text>\"");
  }
  constexpr std::size_t kSize = sizeof block.sound_path_head;
  const std::string& text = w[2].text;
  std::memcpy(field, text.data(), std::min(text.size(), kSize));
  if (text.size() < kSize) field[text.size()] = '\0';
}

const ScriptExtension sound_path_verbs{
    [](ScriptVerbs& verbs) { verbs.add_verb("soundpath", set_sound_path); }};

}  // namespace
}  // namespace tarvik::host
