// Windows paths on this machine, and opening files by them.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>

#include "internal.h"
#include "platform_control.h"
#include "win32.h"

namespace fs = std::filesystem;

namespace tarvik::platform {
namespace {

// Guards root_folder, which set_windows_root writes and map_windows_path reads. While it is empty,
// paths with a drive or a leading separator do not map.
std::mutex root_mutex;
std::optional<fs::path> root_folder;

bool is_separator(char c) { return c == '\\' || c == '/'; }

// Treats both slash kinds as separators and drops empty parts, so "a\\\\b\\" gives ["a", "b"].
std::vector<std::string> split_components(std::string_view path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (is_separator(c)) {
      if (!part.empty()) parts.push_back(std::move(part));
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(std::move(part));
  return parts;
}

// The entry of `folder` called `name`, an exact match first, then the first
// (in name order) that matches without regard to case.
std::optional<fs::path> find_entry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  // An exact hit skips the directory scan. With an error code, a folder that cannot be read yields
  // no entries rather than throwing.
  if (fs::exists(folder / name, error)) return folder / name;
  std::optional<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string entry_name = entry.path().filename().string();
    // Keeps the smallest matching path, so "README" wins over "readme" when the name asked for is
    // "Readme".
    if (detail::equals_ignoring_case(entry_name, name) && (!found || entry.path() < *found)) {
      found = entry.path();
    }
  }
  return found;
}

}  // namespace

void set_windows_root(std::optional<fs::path> root) {
  std::lock_guard lock(root_mutex);
  root_folder = std::move(root);
}

// The drive letter itself is discarded, so every drive maps to the same root. Relative paths start
// from the current folder.
std::optional<fs::path> map_windows_path(std::string_view windows_path) {
  if (windows_path.empty()) return std::nullopt;
  fs::path base;
  if (windows_path.size() >= 2 && is_separator(windows_path[0]) && is_separator(windows_path[1])) {
    return std::nullopt;  // network paths lead nowhere here
  }
  const bool has_drive = windows_path.size() >= 2 && windows_path[1] == ':' &&
                         std::isalpha(static_cast<unsigned char>(windows_path[0]));
  if (has_drive) windows_path.remove_prefix(2);
  if (has_drive || (!windows_path.empty() && is_separator(windows_path[0]))) {
    std::lock_guard lock(root_mutex);
    if (!root_folder) return std::nullopt;
    base = *root_folder;
  } else {
    std::error_code error;
    base = fs::current_path(error);
    if (error) return std::nullopt;
  }
  // Resolves one component at a time. ".." never climbs above the base. For example,
  // "C:\\Games\\..\\Data\\x.ini" needs Games to exist, then pops it and finds Data and x.ini under
  // the root, matching without regard to case.
  std::vector<fs::path> stack{base};
  for (const std::string& part : split_components(windows_path)) {
    if (part == ".") continue;
    if (part == "..") {
      if (stack.size() > 1) stack.pop_back();
      continue;
    }
    std::error_code error;
    // Each step needs the previous entry to be a folder, so "file.txt\\x" fails.
    if (!fs::is_directory(stack.back(), error)) return std::nullopt;
    auto entry = find_entry(stack.back(), part);
    if (!entry) return std::nullopt;
    stack.push_back(std::move(*entry));
  }
  std::error_code error;
  // Also covers a path with no components, where the base itself must exist.
  if (!fs::exists(stack.back(), error)) return std::nullopt;
  return stack.back();
}

namespace detail {

FileContent read_windows_file(std::string_view windows_path) {
  FileContent content;
  auto mapped = map_windows_path(windows_path);
  if (!mapped) {
    // Tell a missing file from a missing folder, as the platform does.
    const auto last = windows_path.find_last_of("\\/");
    // A path with no separator, or whose only separator comes first, counts as having an existing
    // folder. For example, "C:\\no\\x.ini" maps "C:\\no" again and gives ERROR_PATH_NOT_FOUND when
    // that fails.
    const bool folder_exists = last == std::string_view::npos || last == 0 ||
                               map_windows_path(windows_path.substr(0, last));
    content.error = folder_exists ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    return content;
  }
  return read_file(*mapped);
}

FileContent read_file(const fs::path& file) {
  FileContent content;
  std::error_code error;
  // Folders and other non-regular entries report access denied, not not-found.
  if (!fs::is_regular_file(file, error)) {
    content.error = ERROR_ACCESS_DENIED;
    return content;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    content.error = ERROR_ACCESS_DENIED;
    return content;
  }
  content.bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return content;
}

}  // namespace detail
}  // namespace tarvik::platform

namespace {

HANDLE open_for_reading(std::optional<std::string> name, DWORD access, DWORD disposition) {
  // Accepts only OPEN_EXISTING and access bits within GENERIC_READ, including no bits at all.
  if (!name || (access & ~GENERIC_READ) != 0 || disposition != OPEN_EXISTING) {
    SetLastError(ERROR_INVALID_PARAMETER);  // only reading existing files is offered
    return INVALID_HANDLE_VALUE;
  }
  auto mapped = tarvik::platform::map_windows_path(*name);
  std::error_code error;
  // Any mapping failure here reports ERROR_FILE_NOT_FOUND.
  if (!mapped) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  // The temporary stream only checks that the file opens, and is closed at once.
  if (!std::filesystem::is_regular_file(*mapped, error) || !std::ifstream(*mapped)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  return tarvik::platform::detail::register_file_handle();
}

}  // namespace

extern "C" {

HANDLE WINAPI CreateFileA(LPCSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES,
                          DWORD disposition, DWORD, HANDLE) {
  // A null name becomes nullopt, which open_for_reading refuses as an invalid parameter. The share
  // mode, security, flags and template are ignored.
  return open_for_reading(name != nullptr ? std::optional<std::string>(name) : std::nullopt, access,
                          disposition);
}

HANDLE WINAPI CreateFileW(LPCWSTR name, DWORD access, DWORD, LPSECURITY_ATTRIBUTES,
                          DWORD disposition, DWORD, HANDLE) {
  // Narrowed leniently, so wide units that cannot be encoded become '?' in the name that is looked
  // up.
  return open_for_reading(tarvik::platform::detail::narrow_argument(name), access, disposition);
}
}
