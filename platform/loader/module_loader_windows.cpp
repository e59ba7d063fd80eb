/*
 * Loads gauge modules on Windows with LoadLibraryW and finds their exports with GetProcAddress.
 * Failures come back as text built from the system message for the last error. The program folder
 * comes from GetModuleFileNameW with a growing buffer, and standard streams are switched to binary
 * mode.
 */
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <vector>

#include "module_loader.h"

namespace tarvik::platform {
namespace {

std::string message_of(DWORD code) {
  char* text = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // When the system has no text for the code, the message falls back to "error N".
  std::string message = length != 0 ? std::string(text, length) : "error " + std::to_string(code);
  LocalFree(text);
  // Trims the trailing line break, spaces and full stop of system messages, so the text reads
  // cleanly after "file: ".
  while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                              message.back() == ' ' || message.back() == '.')) {
    message.pop_back();
  }
  return message;
}

}  // namespace

std::string_view module_file_extension() { return ".dll"; }

void* load_module(const std::filesystem::path& file, std::string& error) {
  // No error boxes: a module that cannot load is reported, not shown.
  const UINT previous_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  HMODULE module = LoadLibraryW(file.c_str());
  // The error code is taken right after LoadLibraryW, before SetErrorMode runs, so it belongs to
  // the load.
  const DWORD code = GetLastError();
  SetErrorMode(previous_mode);
  if (module == nullptr) error = file.string() + ": " + message_of(code);
  return module;
}

void* find_module_symbol(void* module, const char* name) {
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

void unload_module(void* module) { FreeLibrary(static_cast<HMODULE>(module)); }

std::filesystem::path running_program_folder() {
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    // When the path is cut short, the returned length equals the buffer size; the loop doubles the
    // buffer until the length fits below the size.
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    if (length < name.size())
      return std::filesystem::path(name.data(), name.data() + length).parent_path();
    name.resize(name.size() * 2);
  }
}

void write_standard_streams_as_bytes() {
  // Flushes first, so text already buffered is written before the mode changes.
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace tarvik::platform
