// Private-profile reading. As the platform does, the file read last is kept
// parsed and answers every call until its size or time of last change differs;
// then it is read again.
#include "profile.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <mutex>

#include "internal.h"
#include "profile_text.h"

namespace tarvik::platform::profile {
namespace {

// Only spaces and tabs count as blanks; other whitespace such as '\v' stays part of a name or
// value.
constexpr std::string_view kBlanks = " \t";

// Folds only ASCII A-Z; every other byte, including non-ASCII ones, is hashed unchanged.
char fold(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// An empty or all-blank text trims to empty; "  a b \t" gives "a b".
std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Strips one matching pair of double or single quotes around the whole value: "\"x\"" gives "x"
// and "\"\"" gives empty, while "\"x'" or a lone quote stays as it is.
std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Skips blank lines and lines that start with ';' once trimmed. A key line before any section is
// dropped, and so is a line without '='. Splitting at the first '=' makes "a=b=c" give key "a" and
// value "b=c".
void read_line(std::string_view line, std::vector<Section>& sections) {
  line = trim(line);
  if (line.empty() || line.front() == ';') return;
  if (line.front() == '[') {
    const auto close = line.find(']');
    // A '[' line with no ']' is dropped, so the keys after it join the previous section; text
    // after ']' is ignored.
    if (close != std::string_view::npos) {
      // "[]" makes a section with an empty name, which the list of section names leaves out.
      sections.push_back({std::string(trim(line.substr(1, close - 1))), {}, {}});
    }
    return;
  }
  const auto equals = line.find('=');
  if (sections.empty() || equals == std::string_view::npos) return;
  const std::string_view key = trim(line.substr(0, equals));
  if (key.empty()) return;
  // The value is trimmed before unquoting, so ` k = " x " ` stores " x " with its inner blanks.
  sections.back().keys.emplace_back(key, unquote(trim(line.substr(equals + 1))));
}

// A single value is cut to size-1 characters and NUL-terminated. A list writes each item with its
// own NUL and ends with one more. Items "ab" and "c" with size 6 give "ab\0c\0\0" and return 5;
// with size 5, "c" needs 6 and is cut, giving "ab\0\0" and returning size-2 = 3.
template <class Char>
DWORD write_items(const std::vector<std::basic_string<Char>>& items, bool is_list, Char* buffer,
                  DWORD size) {
  // A null buffer or a zero size writes nothing and returns 0.
  if (buffer == nullptr || size == 0) return 0;
  if (!is_list) {
    // A single answer always holds exactly one item, the value or the fallback, so front() is
    // never empty here.
    const std::basic_string<Char>& value = items.front();
    const std::size_t n = std::min<std::size_t>(value.size(), size - 1);
    std::copy_n(value.begin(), n, buffer);
    buffer[n] = 0;
    return static_cast<DWORD>(n);
  }
  // A list needs room for at least two NULs, its own and the terminator.
  if (size < 2) {
    buffer[0] = 0;
    return 0;
  }
  std::size_t written = 0;
  bool cut = false;
  for (const auto& item : items) {
    if (written + item.size() + 2 > size) {  // the item, its NUL and the list's NUL
      cut = true;
      break;
    }
    std::copy(item.begin(), item.end(), buffer + written);
    written += item.size();
    buffer[written++] = 0;
  }
  buffer[written] = 0;
  // An empty list still ends in a double NUL.
  if (written == 0) buffer[1] = 0;
  return cut ? size - 2 : static_cast<DWORD>(written);
}

}  // namespace

// FNV-1a over the folded bytes, so names that differ only in ASCII case land in the same bucket.
std::size_t FoldedHash::operator()(std::string_view name) const {
  std::size_t hash = 14695981039346656037ull;  // FNV-1a
  for (char c : name) hash = (hash ^ static_cast<unsigned char>(fold(c))) * 1099511628211ull;
  return hash;
}

bool FoldedEqual::operator()(std::string_view a, std::string_view b) const {
  return detail::equals_ignoring_case(a, b);
}

// Duplicate sections and keys stay in sections_, so listings show every copy, while lookups reach
// only the first.
Profile::Profile(std::vector<Section> sections) : sections_(std::move(sections)) {
  // emplace keeps the first occurrence of a name.
  for (std::size_t i = 0; i < sections_.size(); ++i) {
    Section& section = sections_[i];
    first_section_.emplace(section.name, i);
    for (std::size_t k = 0; k < section.keys.size(); ++k) {
      section.first_key.emplace(section.keys[k].first, k);
    }
  }
}

const Section* Profile::find_section(std::string_view name) const {
  const auto found = first_section_.find(name);
  return found == first_section_.end() ? nullptr : &sections_[found->second];
}

// Only the first section of that name is searched, so a key found only in a later duplicate
// section is not found.
const std::string* Profile::find_value(std::string_view section, std::string_view key) const {
  const Section* found = find_section(section);
  if (found == nullptr) return nullptr;
  const auto entry = found->first_key.find(key);
  return entry == found->first_key.end() ? nullptr : &found->keys[entry->second].second;
}

// Drops a leading UTF-8 byte order mark and everything from the first NUL byte. A line ends at CR,
// LF or CRLF, so a lone CR also splits lines.
Profile parse(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  // With no NUL, find gives npos and substr keeps the whole text.
  text = text.substr(0, text.find('\0'));
  std::vector<Section> sections;
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    read_line(text.substr(0, end), sections);
    if (end == std::string_view::npos) break;
    // The bounds check keeps a CR at the very end from reading past the text.
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return Profile(std::move(sections));
}

// With no section it lists the non-empty section names. With no key it lists the keys of the first
// matching section, and a missing section gives an empty list. Otherwise it gives the value or the
// fallback.
Answer answer(const Profile& profile, const std::optional<std::string>& section,
              const std::optional<std::string>& key, const std::optional<std::string>& fallback) {
  Answer result;
  if (!section) {
    result.is_list = true;
    for (const Section& s : profile.sections()) {
      if (!s.name.empty()) result.items.push_back(s.name);
    }
    return result;
  }
  if (!key) {
    result.is_list = true;
    if (const Section* found = profile.find_section(*section)) {
      for (const auto& entry : found->keys) result.items.push_back(entry.first);
    }
    return result;
  }
  if (const std::string* value = profile.find_value(*section, *key)) {
    result.items.push_back(*value);
  } else {
    const std::string_view text = fallback ? std::string_view(*fallback) : std::string_view();
    // Trailing spaces of the fallback are cut: "ab  " gives "ab". An all-space or null fallback
    // gives empty, since npos + 1 wraps to 0.
    result.items.emplace_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  return result;
}

DWORD write_answer(const Answer& answer, char* buffer, DWORD size) {
  return write_items(answer.items, answer.is_list, buffer, size);
}

// Items are widened first, so size counts wide characters.
DWORD write_answer(const Answer& answer, wchar_t* buffer, DWORD size) {
  std::vector<std::wstring> items;
  for (const auto& item : answer.items) items.push_back(detail::widen(item));
  return write_items(items, answer.is_list, buffer, size);
}

// Reads an optional sign, then digits up to the first non-digit. "12ab" gives 12 and "abc" gives
// 0, not the fallback; only a missing or empty value uses the fallback.
int to_int(const std::string* value, int fallback) {
  if (!value || value->empty()) return fallback;
  std::string_view text = *value;
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  long long number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    // The cap at 2^32 stops overflow. "99999999999" becomes 2^32 and then clamps to INT_MAX, and
    // its negative clamps to INT_MIN.
    number = std::min<long long>(number * 10 + (c - '0'), 1LL << 32);
  }
  if (negative) number = -number;
  return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

}  // namespace tarvik::platform::profile

namespace tarvik::platform {
namespace {

namespace fs = std::filesystem;

// What tells one state of a file from another without reading it.
struct FileStamp {
  // The path is part of the stamp, so asking for a different file never matches the cache.
  fs::path file;
  std::uintmax_t size = 0;
  fs::file_time_type modified;
  bool operator==(const FileStamp&) const = default;
};

// Folders, missing files and any filesystem error give no stamp.
std::optional<FileStamp> stamp_of(const fs::path& file) {
  std::error_code error;
  if (!fs::is_regular_file(file, error)) return std::nullopt;
  FileStamp stamp{file, fs::file_size(file, error), {}};
  if (error) return std::nullopt;
  stamp.modified = fs::last_write_time(file, error);
  if (error) return std::nullopt;
  return stamp;
}

// The file read last, parsed.
struct ProfileCache {
  // Holds only one file, so calls that alternate between two files parse each time.
  std::mutex mutex;
  std::optional<FileStamp> stamp;
  // Shared ownership keeps a caller's profile alive even when another thread replaces the cached
  // one.
  std::shared_ptr<const profile::Profile> parsed;
  std::uint64_t parses = 0;
};

ProfileCache& cache() {
  static ProfileCache* instance = new ProfileCache;  // outlives late calls at exit
  return *instance;
}

// A single empty profile answers for an unnamed, unmappable or unreadable file, and the cache is
// left as it was.
std::shared_ptr<const profile::Profile> empty_profile() {
  static const auto* instance =
      new std::shared_ptr<const profile::Profile>(std::make_shared<const profile::Profile>());
  return *instance;
}

std::shared_ptr<const profile::Profile> read_profile(const std::optional<std::string>& file_name) {
  if (!file_name) return empty_profile();
  const std::optional<fs::path> mapped = map_windows_path(*file_name);
  if (!mapped) return empty_profile();
  // Stamped before reading: a change during the read is seen by the next call.
  const std::optional<FileStamp> stamp = stamp_of(*mapped);
  if (!stamp) return empty_profile();

  ProfileCache& c = cache();
  std::lock_guard lock(c.mutex);
  // A match needs both the stamp and the cache to be present, with the same path, size and time of
  // last change.
  if (c.stamp == stamp) return c.parsed;
  const detail::FileContent content = detail::read_file(*mapped);
  // A failed read returns the empty profile and keeps the older cached parse.
  if (content.error != ERROR_SUCCESS) return empty_profile();
  c.parsed = std::make_shared<const profile::Profile>(profile::parse(
      std::string_view(reinterpret_cast<const char*>(content.bytes.data()), content.bytes.size())));
  c.stamp = stamp;
  ++c.parses;
  return c.parsed;
}

}  // namespace

std::uint64_t profile_parse_count() {
  std::lock_guard lock(cache().mutex);
  return cache().parses;
}

namespace detail {

// With the stamp cleared, the next read of any file parses it again.
void profile_reset() {
  ProfileCache& c = cache();
  std::lock_guard lock(c.mutex);
  c.stamp.reset();
  c.parsed.reset();
  c.parses = 0;
}

}  // namespace detail
}  // namespace tarvik::platform

namespace {

namespace profile = tarvik::platform::profile;
using tarvik::platform::read_profile;

// A null argument becomes nullopt, which turns a null section or key into a list request.
std::optional<std::string> text(LPCSTR argument) {
  return argument != nullptr ? std::optional<std::string>(argument) : std::nullopt;
}

std::optional<std::string> text(LPCWSTR argument) {
  return tarvik::platform::detail::narrow_argument(argument);
}

}  // namespace

extern "C" {

// A null section makes the string call list the section names.
DWORD WINAPI GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file_name) {
  return GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, size, file_name);
}

DWORD WINAPI GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR file_name) {
  return GetPrivateProfileStringW(nullptr, nullptr, nullptr, buffer, size, file_name);
}

DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value,
                                      LPSTR buffer, DWORD size, LPCSTR file_name) {
  return profile::write_answer(profile::answer(*read_profile(text(file_name)), text(section),
                                               text(key), text(default_value)),
                               buffer, size);
}

DWORD WINAPI GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR default_value,
                                      LPWSTR buffer, DWORD size, LPCWSTR file_name) {
  return profile::write_answer(profile::answer(*read_profile(text(file_name)), text(section),
                                               text(key), text(default_value)),
                               buffer, size);
}

// A null section or key returns the default without reading the file; a negative default comes
// back as a large unsigned value.
UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file_name) {
  if (section == nullptr || key == nullptr) return static_cast<UINT>(default_value);
  const auto parsed = read_profile(text(file_name));
  return static_cast<UINT>(profile::to_int(parsed->find_value(section, key), default_value));
}

// Section and key are narrowed before the lookup, so their case folding works on the narrowed
// text.
UINT WINAPI GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT default_value,
                                  LPCWSTR file_name) {
  auto section_text = text(section);
  auto key_text = text(key);
  if (!section_text || !key_text) return static_cast<UINT>(default_value);
  const auto parsed = read_profile(text(file_name));
  return static_cast<UINT>(
      profile::to_int(parsed->find_value(*section_text, *key_text), default_value));
}
}
