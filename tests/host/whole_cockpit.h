// The whole cockpit in one host, as a long run or a benchmark wants it: every
// deliverable loaded over a block that lights the panels, powers the lamps and
// lets the sound module play.
#pragma once

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "host.h"

namespace tarvik::host {

// Every deliverable's module name, from the build (TARVIK_DELIVERABLES: "a,b,...").
inline std::vector<std::string> deliverables() {
  std::vector<std::string> names;
  std::string_view list = TARVIK_DELIVERABLES;
  while (!list.empty()) {
    const auto comma = list.find(',');
    names.emplace_back(list.substr(0, comma));
    list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
  }
  return names;
}

// Panel lighting 1, lamp power, sound enabled and audible.
inline void light_and_sound(AircraftState& block) {
  block.values[2].value = 1;
  block.conditions[0].value = 1;
  block.options[1].value = 1;
  block.values[15].value = 1;
  block.values[22].value = 1;
}

// Loads every deliverable from $TARVIK_MODULE_DIR, or from `module_dir`.
inline void load_whole_cockpit(Host& host, const char* module_dir = nullptr) {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  host.module_dir = dir != nullptr ? dir : module_dir != nullptr ? module_dir : ".";
  light_and_sound(host.block());
  for (const std::string& name : deliverables()) host.load(name);
}

}  // namespace tarvik::host
