/*
 * Keeps a mutex-guarded set of module pointers: noting a module adds it, and the query reports
 * whether it was ever noted; noting twice changes nothing.
 */
#include "platform_state.h"

#include <mutex>
#include <set>

namespace tarvik::platform {
namespace {
std::mutex modules_mutex;
std::set<void*>& disabled_modules() {
  static std::set<void*> modules;
  return modules;
}
}  // namespace

void note_thread_calls_disabled(void* module) {
  std::lock_guard lock(modules_mutex);
  disabled_modules().insert(module);
}

bool thread_calls_disabled(void* module) {
  std::lock_guard lock(modules_mutex);
  return disabled_modules().count(module) != 0;
}

}  // namespace tarvik::platform
