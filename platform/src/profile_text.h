// The private-profile reader's parts that work on text (the rules are written
// down in profile.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "win32.h"

namespace tarvik::platform::profile {

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;
};

std::vector<Section> parse(std::string_view text);

const Section* find_section(const std::vector<Section>& sections, std::string_view name);
std::optional<std::string> find_value(const std::vector<Section>& sections,
                                      std::string_view section, std::string_view key);

// What a GetPrivateProfileString call answers: one value, or a double-NUL list.
struct Answer {
  std::vector<std::string> items;
  bool is_list = false;
};
Answer answer(const std::vector<Section>& sections, const std::optional<std::string>& section,
              const std::optional<std::string>& key, const std::optional<std::string>& fallback);

// Writes an answer into a caller's buffer of `size` characters, with the
// platform's truncation rules; returns the call's result.
DWORD write_answer(const Answer& answer, char* buffer, DWORD size);
DWORD write_answer(const Answer& answer, wchar_t* buffer, DWORD size);

// GetPrivateProfileInt's reading of a value.
int to_int(const std::optional<std::string>& value, int fallback);

}  // namespace tarvik::platform::profile
