// "sound.ini", read through the private-profile services: section and key
// names without regard to letter case, values up to 2,047 characters.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tarvik::sound {

class IniFile {
 public:
  // The buffer for all section names of the file.
  static constexpr std::size_t kSectionNamesSize = 128000;
  // The buffer for one value: 2,047 characters and the NUL.
  static constexpr std::size_t kValueSize = 2048;

  explicit IniFile(std::string path) : path_(std::move(path)) {}

  // The section names in file order; none when the file is missing or has no
  // section. A name that does not fit whole into the buffer is left out.
  std::vector<std::string> SectionNames() const;

  // Each value is the caller's own copy.
  std::string GetString(const std::string& section, const char* key,
                        const char* default_value) const;
  int GetInt(const std::string& section, const char* key, int default_value) const;
  // "true" and "false" in any letter case; any other value gives the default.
  bool GetBool(const std::string& section, const char* key, bool default_value) const;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Splits a double-NUL list of `length` characters (the count the section-name
// service returned) into its names. A count of `buffer_size` − 2 means the list
// did not fit; when its last name then reaches the end of the buffer, that name
// may be cut and is left out.
std::vector<std::string> split_section_names(const char* buffer, std::size_t buffer_size,
                                             std::size_t length);

}  // namespace tarvik::sound
