// The module's entry point on Linux, where a shared library has none: DllMain
// runs from the library's own load and unload, before its static constructors
// and after its static destructors. (Windows runs the constructors first; the
// modules do not depend on either order.)
#include <dlfcn.h>

#include "win32.h"

extern "C" WINBOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);

namespace {

HMODULE loaded_as = nullptr;

HMODULE own_handle() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&own_handle), &info) == 0) return nullptr;
  void* handle = dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
  if (handle != nullptr) dlclose(handle);  // NOLOAD took a reference; give it back
  return handle;
}

__attribute__((constructor(101))) void on_load() {
  loaded_as = own_handle();
  DllMain(loaded_as, DLL_PROCESS_ATTACH, nullptr);
}
__attribute__((destructor(101))) void on_unload() {
  DllMain(loaded_as, DLL_PROCESS_DETACH, nullptr);
}

}  // namespace
