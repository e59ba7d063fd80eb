// What the stand-in platform's parts share among themselves (not for modules).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform_control.h"
#include "win32.h"

namespace tarvik::platform::detail {

// ---- Text --------------------------------------------------------------------
bool equals_ignoring_case(std::string_view a, std::string_view b);
// Code page text (always UTF-8 here) to and from wide text; invalid sequences
// become U+FFFD and '?'.
std::wstring widen(std::string_view narrow);
std::string narrow(std::wstring_view wide);
// A possibly null wide argument as narrow text.
std::optional<std::string> narrow_argument(LPCWSTR wide);

// ---- Files -------------------------------------------------------------------
// The whole content of the file a Windows path names, or the Win32 error why not
// (ERROR_FILE_NOT_FOUND, ERROR_PATH_NOT_FOUND, ERROR_ACCESS_DENIED for folders).
struct FileContent {
  std::vector<std::uint8_t> bytes;
  DWORD error = ERROR_SUCCESS;
};
FileContent read_windows_file(std::string_view windows_path);
// A file already mapped to this machine's path.
FileContent read_file(const std::filesystem::path& file);

// ---- Kernel objects ----------------------------------------------------------
// Sets an event by handle, as SetEvent does, without touching the last error.
bool signal_event(HANDLE event);
// A handle of a kernel object that only proves a file could be opened.
HANDLE register_file_handle();
void reset_sleep_count();

// ---- Windows -----------------------------------------------------------------
bool is_main_window(HWND window);

// ---- What filled a sound buffer -------------------------------------------------
// Each thread remembers the source of the multimedia file it last read from;
// the software DirectSound names a buffer filled on that thread after it.
void note_read_from(std::string_view source_name);
// The name of a resource whose bytes equal these ("#4097"), if one was loaded.
std::optional<std::string> resource_name_of_bytes(const void* bytes, std::size_t size);

// ---- The software DirectSound on the virtual clock --------------------------------
// Ticks until a playing buffer reaches its next notification or its end.
std::uint64_t sound_ticks_until_next_event();
void sound_advance(std::uint64_t ticks);
void sound_reset_log();

// ---- Private profiles ----------------------------------------------------------
// Forgets the parsed file and zeroes the parse count.
void profile_reset();

// The failure switches, read by the calls they affect.
bool fails(Failure failure);

}  // namespace tarvik::platform::detail
