/*
 * Notes a module's opt-out of thread calls; succeeds for any non-null handle.
 */
#include "platform_state.h"
#include "win32.h"

extern "C" WINBOOL WINAPI DisableThreadLibraryCalls(HMODULE module) {
  tarvik::platform::note_thread_calls_disabled(module);
  return module != nullptr ? 1 : 0;
}
