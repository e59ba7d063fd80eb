// What the host needs of the operating system, in one place: loading a module's
// shared library and finding its exported records, and where the program lies.
// system_posix.cpp serves POSIX systems.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tarvik::host::system {

// A module file's ending on this system: ".so".
extern const char* const kLibrarySuffix;

// Loads a shared library; on failure returns null and sets `error` to the
// system's reason.
void* open_library(const std::filesystem::path& file, std::string& error);
// An exported symbol's address, or null.
void* library_symbol(void* library, const char* name);
void close_library(void* library);

// The running program's own file, if the system tells.
std::optional<std::filesystem::path> program_file();

}  // namespace tarvik::host::system
