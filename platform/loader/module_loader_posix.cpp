/*
 * Loads gauge modules on Linux with dlopen, finds their exports with dlsym, and unloads them with
 * dlclose. The byte-mode switch for standard streams has nothing to do here, because POSIX streams
 * never translate line ends.
 */
#include <dlfcn.h>

#include "module_loader.h"

namespace tarvik::platform {

std::string_view module_file_extension() { return ".so"; }

void* load_module(const std::filesystem::path& file, std::string& error) {
  // RTLD_NOW resolves every symbol at load, so a missing dependency fails here rather than at a
  // later call; RTLD_LOCAL keeps the module's symbols from satisfying modules loaded after it.
  void* module = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (module == nullptr) {
    const char* reason = dlerror();
    // dlerror can return null; the fallback still gives the caller a reason that names the file.
    error = reason != nullptr ? reason : file.string() + ": cannot be loaded";
  }
  return module;
}

void* find_module_symbol(void* module, const char* name) { return dlsym(module, name); }

void unload_module(void* module) { dlclose(module); }

std::filesystem::path running_program_folder() {
  std::error_code error;
  // The /proc/self/exe link names the running program; when it cannot be read, the result is an
  // empty path.
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : program.parent_path();
}

void write_standard_streams_as_bytes() {}

}  // namespace tarvik::platform
