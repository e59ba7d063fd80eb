// The private-profile reader's parts that work on text (the rules are written
// down in profile.h).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "win32.h"

namespace tarvik::platform::profile {

// Hashes and compares names without regard to ASCII case.
struct FoldedHash {
  std::size_t operator()(std::string_view name) const;
};
struct FoldedEqual {
  bool operator()(std::string_view a, std::string_view b) const;
};
// Where a name first occurs; the views point into the parsed text's own strings.
using FirstIndex = std::unordered_map<std::string_view, std::size_t, FoldedHash, FoldedEqual>;

struct Section {
  std::string name;
  std::vector<std::pair<std::string, std::string>> keys;
  FirstIndex first_key;  // filled once the whole text is parsed
};

// A parsed file, looked up by section and key without a scan. It may be moved
// but not copied: its indexes point into its own strings.
class Profile {
 public:
  Profile() = default;
  explicit Profile(std::vector<Section> sections);
  Profile(Profile&&) = default;
  Profile& operator=(Profile&&) = default;
  Profile(const Profile&) = delete;
  Profile& operator=(const Profile&) = delete;

  // Every section in file order, repeated names included.
  const std::vector<Section>& sections() const { return sections_; }
  // The first section of that name.
  const Section* find_section(std::string_view name) const;
  // The first value of that key in the first section of that name.
  const std::string* find_value(std::string_view section, std::string_view key) const;

 private:
  std::vector<Section> sections_;
  FirstIndex first_section_;
};

Profile parse(std::string_view text);

// What a GetPrivateProfileString call answers: one value, or a double-NUL list.
struct Answer {
  std::vector<std::string> items;
  bool is_list = false;
};
Answer answer(const Profile& profile, const std::optional<std::string>& section,
              const std::optional<std::string>& key, const std::optional<std::string>& fallback);

// Writes an answer into a caller's buffer of `size` characters, with the
// platform's truncation rules; returns the call's result.
DWORD write_answer(const Answer& answer, char* buffer, DWORD size);
DWORD write_answer(const Answer& answer, wchar_t* buffer, DWORD size);

// GetPrivateProfileInt's reading of a value.
int to_int(const std::string* value, int fallback);

}  // namespace tarvik::platform::profile
