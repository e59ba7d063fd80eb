/*
 * Implements IniFile's reads through the Windows private-profile calls, each given the stored
 * path. Section names are read into one large heap buffer and split by split_section_names.
 * Strings are copied out of a fixed stack buffer, integers come straight from the integer call,
 * and booleans are parsed from a string read with an empty default. The only shared state is
 * path_, so the methods can be called in any order.
 */
#include "ini_file.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string_view>

#include "profile.h"

namespace tarvik::sound {
namespace {

// Compares character by character after tolower on the unsigned-char value, which keeps bytes
// above 127 from reaching tolower as negative values; strings of different length never match.
bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::vector<std::string> split_section_names(const char* buffer, std::size_t buffer_size,
                                             std::size_t length) {
  std::vector<std::string> names;
  // A buffer of fewer than two bytes cannot hold even the list's two closing NULs, so nothing is
  // read from it.
  if (buffer_size < 2) return names;
  // Scanning never goes past the buffer, even when the returned count is larger than the buffer.
  const std::size_t end = std::min(length, buffer_size);
  std::size_t at = 0;
  std::size_t last_name_end = 0;
  while (at < end) {
    const std::size_t name_end =
        static_cast<std::size_t>(std::find(buffer + at, buffer + end, '\0') - buffer);
    if (name_end == at) break;  // the list's closing NUL
    names.emplace_back(buffer + at, name_end - at);
    last_name_end = name_end;
    at = name_end + 1;
  }
  // A list cut by the buffer ends with a name that runs up to the last two
  // places; it may be the head of a longer name, which would answer another
  // request ("Speed100" of "Speed100kn").
  const bool cut = length == buffer_size - 2 && last_name_end == buffer_size - 2;
  // With a 10-byte buffer, a returned count of 8 and a last name ending at index 8 mark the list
  // as cut, so that name is dropped; a full list ends in a double NUL and keeps every name.
  if (cut && !names.empty()) names.pop_back();
  return names;
}

std::vector<std::string> IniFile::SectionNames() const {
  auto buffer = std::make_unique<char[]>(kSectionNamesSize);
  const DWORD length = GetPrivateProfileSectionNamesA(
      buffer.get(), static_cast<DWORD>(kSectionNamesSize), path_.c_str());
  return split_section_names(buffer.get(), kSectionNamesSize, length);
}

std::string IniFile::GetString(const std::string& section, const char* key,
                               const char* default_value) const {
  char value[kValueSize];
  const DWORD length = GetPrivateProfileStringA(section.c_str(), key, default_value, value,
                                                static_cast<DWORD>(kValueSize), path_.c_str());
  // The returned count excludes the NUL; clamping it to kValueSize − 1 keeps the copy inside the
  // buffer.
  return std::string(value, std::min<std::size_t>(length, kValueSize - 1));
}

int IniFile::GetInt(const std::string& section, const char* key, int default_value) const {
  return static_cast<int>(
      GetPrivateProfileIntA(section.c_str(), key, default_value, path_.c_str()));
}

bool IniFile::GetBool(const std::string& section, const char* key, bool default_value) const {
  // The empty default makes a missing key yield an empty string, which matches neither word and
  // falls through to default_value.
  const std::string value = GetString(section, key, "");
  if (equals_ignoring_case(value, "true")) return true;
  if (equals_ignoring_case(value, "false")) return false;
  return default_value;
}

}  // namespace tarvik::sound
