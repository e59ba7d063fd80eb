// How a program loads gauge modules on the platform it runs on: dlopen on
// Linux, LoadLibraryW and GetProcAddress on Windows. Each platform compiles
// only its own implementation.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvik::platform {

// The file name extension of a module: ".so", or ".dll" on Windows.
std::string_view module_file_extension();

// Loads a module file with its dependencies found as the platform finds them
// (on Windows: beside the program and in the system folders, not beside the
// module). Null on failure, with the platform's reason in `error`.
void* load_module(const std::filesystem::path& file, std::string& error);

// The address a loaded module exports under `name`, or null.
void* find_module_symbol(void* module, const char* name);

// Unloads a module that load_module loaded; it runs the module's static
// destructors and its process detach.
void unload_module(void* module);

// The folder of the running program's file; empty when the platform cannot say.
std::filesystem::path running_program_folder();

// Standard output and standard error as bytes: a Windows program otherwise
// writes every LF as CR LF.
void write_standard_streams_as_bytes();

}  // namespace tarvik::platform
