#include "win32.h"

#include "platform_state.h"

extern "C" WINBOOL WINAPI DisableThreadLibraryCalls(HMODULE module) {
  tarvik::platform::note_thread_calls_disabled(module);
  return module != nullptr ? 1 : 0;
}
