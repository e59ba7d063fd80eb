// The world outside the modules, as the stand-in host sets it: the host's main
// window and the calls it makes fail.
#include <array>
#include <atomic>

#include "internal.h"
#include "platform_control.h"
#include "win32.h"

namespace tarvik::platform {
namespace {

constexpr std::size_t kFailureCount = 3;
std::array<std::atomic<bool>, kFailureCount> failures{};
std::atomic<bool> window_exists{true};

// Any fixed non-null value serves: the window is never drawn into.
HWND main_window() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0xF598)); }

HWND find_window(std::optional<std::string> class_name, std::optional<std::string> window_name) {
  const bool found = window_exists && class_name &&
                     detail::equals_ignoring_case(*class_name, "FS98MAIN") && !window_name;
  if (!found) SetLastError(ERROR_SUCCESS);
  return found ? main_window() : nullptr;
}

}  // namespace

void set_main_window_exists(bool exists) { window_exists = exists; }

void set_failure(Failure failure, bool fails) {
  failures.at(static_cast<std::size_t>(failure)) = fails;
}

void reset() {
  window_exists = true;
  for (auto& failure : failures) failure = false;
  set_windows_root(std::nullopt);
  detail::sound_reset_log();
  detail::reset_sleep_count();
  detail::profile_reset();
}

namespace detail {

bool fails(Failure failure) { return failures.at(static_cast<std::size_t>(failure)); }

bool is_main_window(HWND window) { return window_exists && window == main_window(); }

}  // namespace detail
}  // namespace tarvik::platform

extern "C" {

// Only the host's main window exists, found by its class; a window title is
// never matched (the host's title is not fixed).
HWND WINAPI FindWindowA(LPCSTR class_name, LPCSTR window_name) {
  return tarvik::platform::find_window(
      class_name != nullptr ? std::optional<std::string>(class_name) : std::nullopt,
      window_name != nullptr ? std::optional<std::string>(window_name) : std::nullopt);
}

HWND WINAPI FindWindowW(LPCWSTR class_name, LPCWSTR window_name) {
  return tarvik::platform::find_window(tarvik::platform::detail::narrow_argument(class_name),
                                       tarvik::platform::detail::narrow_argument(window_name));
}
}
