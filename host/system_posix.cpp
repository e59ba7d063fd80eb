// The host's operating-system calls on POSIX systems (see system.h).
#include <dlfcn.h>

#include <system_error>

#include "system.h"

namespace tarvik::host::system {

const char* const kLibrarySuffix = ".so";

// RTLD_NOW resolves every symbol at load time, so a missing symbol fails here rather than at a
// later call. On failure, error gets dlerror's text, or "unknown reason" if there is none; on
// success, error is left untouched.
void* open_library(const std::filesystem::path& file, std::string& error) {
  void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* reason = dlerror();
    error = reason != nullptr ? reason : "unknown reason";
  }
  return library;
}

void* library_symbol(void* library, const char* name) { return dlsym(library, name); }

void close_library(void* library) { dlclose(library); }

std::optional<std::filesystem::path> program_file() {
  std::error_code error;
  // The error_code form doesn't throw: a system without /proc/self/exe yields nullopt.
  std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::nullopt;
  return program;
}

}  // namespace tarvik::host::system
