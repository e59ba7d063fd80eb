// Parameterised tests named by their case's words: "wrap below min" becomes
// wrap_below_min, a name that reads the same in every run.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace tarvik {

inline std::string case_name(std::string_view words) {
  std::string name(words);
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
}

}  // namespace tarvik
