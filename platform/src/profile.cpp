// Private-profile reading: the file is read and parsed at every call (the
// platform caches, but a reader cannot tell the difference).
#include "profile.h"

#include <algorithm>
#include <climits>

#include "internal.h"
#include "profile_text.h"

namespace tarvik::platform::profile {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::string_view unquote(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

void read_line(std::string_view line, std::vector<Section>& sections) {
  line = trim(line);
  if (line.empty() || line.front() == ';') return;
  if (line.front() == '[') {
    const auto close = line.find(']');
    if (close != std::string_view::npos) {
      sections.push_back({std::string(trim(line.substr(1, close - 1))), {}});
    }
    return;
  }
  const auto equals = line.find('=');
  if (sections.empty() || equals == std::string_view::npos) return;
  const std::string_view key = trim(line.substr(0, equals));
  if (key.empty()) return;
  sections.back().keys.emplace_back(key, unquote(trim(line.substr(equals + 1))));
}

template <class Char>
DWORD write_items(const std::vector<std::basic_string<Char>>& items, bool is_list, Char* buffer,
                  DWORD size) {
  if (buffer == nullptr || size == 0) return 0;
  if (!is_list) {
    const std::basic_string<Char>& value = items.front();
    const std::size_t n = std::min<std::size_t>(value.size(), size - 1);
    std::copy_n(value.begin(), n, buffer);
    buffer[n] = 0;
    return static_cast<DWORD>(n);
  }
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
  if (written == 0) buffer[1] = 0;
  return cut ? size - 2 : static_cast<DWORD>(written);
}

}  // namespace

std::vector<Section> parse(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  text = text.substr(0, text.find('\0'));
  std::vector<Section> sections;
  while (!text.empty()) {
    const auto end = text.find_first_of("\r\n");
    read_line(text.substr(0, end), sections);
    if (end == std::string_view::npos) break;
    const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
    text.remove_prefix(end + (crlf ? 2 : 1));
  }
  return sections;
}

const Section* find_section(const std::vector<Section>& sections, std::string_view name) {
  auto found = std::find_if(sections.begin(), sections.end(), [&](const Section& section) {
    return detail::equals_ignoring_case(section.name, name);
  });
  return found == sections.end() ? nullptr : &*found;
}

std::optional<std::string> find_value(const std::vector<Section>& sections,
                                      std::string_view section, std::string_view key) {
  const Section* found = find_section(sections, section);
  if (found == nullptr) return std::nullopt;
  for (const auto& [name, value] : found->keys) {
    if (detail::equals_ignoring_case(name, key)) return value;
  }
  return std::nullopt;
}

Answer answer(const std::vector<Section>& sections, const std::optional<std::string>& section,
              const std::optional<std::string>& key, const std::optional<std::string>& fallback) {
  Answer result;
  if (!section) {
    result.is_list = true;
    for (const Section& s : sections) {
      if (!s.name.empty()) result.items.push_back(s.name);
    }
    return result;
  }
  if (!key) {
    result.is_list = true;
    if (const Section* found = find_section(sections, *section)) {
      for (const auto& entry : found->keys) result.items.push_back(entry.first);
    }
    return result;
  }
  if (auto value = find_value(sections, *section, *key)) {
    result.items.push_back(std::move(*value));
  } else {
    const std::string_view text = fallback ? std::string_view(*fallback) : std::string_view();
    result.items.emplace_back(text.substr(0, text.find_last_not_of(' ') + 1));
  }
  return result;
}

DWORD write_answer(const Answer& answer, char* buffer, DWORD size) {
  return write_items(answer.items, answer.is_list, buffer, size);
}

DWORD write_answer(const Answer& answer, wchar_t* buffer, DWORD size) {
  std::vector<std::wstring> items;
  for (const auto& item : answer.items) items.push_back(detail::widen(item));
  return write_items(items, answer.is_list, buffer, size);
}

int to_int(const std::optional<std::string>& value, int fallback) {
  if (!value || value->empty()) return fallback;
  std::string_view text = *value;
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  long long number = 0;
  for (char c : text) {
    if (c < '0' || c > '9') break;
    number = std::min<long long>(number * 10 + (c - '0'), 1LL << 32);
  }
  if (negative) number = -number;
  return static_cast<int>(std::clamp<long long>(number, INT_MIN, INT_MAX));
}

}  // namespace tarvik::platform::profile

namespace {

namespace profile = tarvik::platform::profile;

std::vector<profile::Section> read_profile(const std::optional<std::string>& file_name) {
  if (!file_name) return {};
  auto content = tarvik::platform::detail::read_windows_file(*file_name);
  return profile::parse(
      std::string_view(reinterpret_cast<const char*>(content.bytes.data()), content.bytes.size()));
}

std::optional<std::string> text(LPCSTR argument) {
  return argument != nullptr ? std::optional<std::string>(argument) : std::nullopt;
}

std::optional<std::string> text(LPCWSTR argument) {
  return tarvik::platform::detail::narrow_argument(argument);
}

}  // namespace

extern "C" {

DWORD WINAPI GetPrivateProfileSectionNamesA(LPSTR buffer, DWORD size, LPCSTR file_name) {
  return GetPrivateProfileStringA(nullptr, nullptr, nullptr, buffer, size, file_name);
}

DWORD WINAPI GetPrivateProfileSectionNamesW(LPWSTR buffer, DWORD size, LPCWSTR file_name) {
  return GetPrivateProfileStringW(nullptr, nullptr, nullptr, buffer, size, file_name);
}

DWORD WINAPI GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR default_value,
                                      LPSTR buffer, DWORD size, LPCSTR file_name) {
  return profile::write_answer(
      profile::answer(read_profile(text(file_name)), text(section), text(key), text(default_value)),
      buffer, size);
}

DWORD WINAPI GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR default_value,
                                      LPWSTR buffer, DWORD size, LPCWSTR file_name) {
  return profile::write_answer(
      profile::answer(read_profile(text(file_name)), text(section), text(key), text(default_value)),
      buffer, size);
}

UINT WINAPI GetPrivateProfileIntA(LPCSTR section, LPCSTR key, INT default_value, LPCSTR file_name) {
  if (section == nullptr || key == nullptr) return static_cast<UINT>(default_value);
  return static_cast<UINT>(profile::to_int(
      profile::find_value(read_profile(text(file_name)), section, key), default_value));
}

UINT WINAPI GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT default_value,
                                  LPCWSTR file_name) {
  auto section_text = text(section);
  auto key_text = text(key);
  if (!section_text || !key_text) return static_cast<UINT>(default_value);
  return static_cast<UINT>(profile::to_int(
      profile::find_value(read_profile(text(file_name)), *section_text, *key_text), default_value));
}
}
