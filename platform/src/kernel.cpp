// Events, threads, waits, Sleep and the virtual clock.
//
// Every kernel object lives in one handle table guarded by one mutex; a handle is
// a number that is never reused, so a closed or made-up handle is refused, never
// dereferenced. Threads made with CreateThread are "stand-in threads": the host
// can wait until all of them are blocked with nothing signalled (settled), which
// is how tests and the clock bring a worker to a known point without sleeping.
//
// Sleep does not take real time. On a stand-in thread it blocks until the
// virtual clock has moved on by that many milliseconds (Sleep(0) yields). On any
// other thread (the host's, where gauge code runs) it only yields: the clock is
// the host's to move, between updates.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "internal.h"
#include "platform_control.h"
#include "win32.h"

namespace tarvik::platform {
namespace {

// A real-time guard only: settling normally takes microseconds.
constexpr auto kSettleGuard = std::chrono::seconds(20);

std::atomic<int> sleep_calls{0};

struct KernelObject {
  enum class Kind { event, thread, file };
  Kind kind;
  bool manual_reset = true;
  bool signalled = false;
  DWORD exit_code = STILL_ACTIVE;
};

struct StandInThread {
  bool waiting = false;
  std::vector<std::shared_ptr<KernelObject>> waiting_on;
  std::optional<std::uint64_t> deadline;
};

thread_local StandInThread* this_stand_in_thread = nullptr;
thread_local DWORD last_error = ERROR_SUCCESS;

class Kernel {
 public:
  std::mutex mutex;
  std::condition_variable changed;
  std::unordered_map<std::uintptr_t, std::shared_ptr<KernelObject>> handles;
  std::uintptr_t next_handle = 0x1000;
  std::list<std::shared_ptr<StandInThread>> threads;
  DWORD next_thread_id = 100;
  std::uint64_t now = 0;
  std::mutex advance_mutex;  // one clock advance at a time

  HANDLE add(std::shared_ptr<KernelObject> object) {
    next_handle += 4;
    handles.emplace(next_handle, std::move(object));
    return reinterpret_cast<HANDLE>(next_handle);
  }

  std::shared_ptr<KernelObject> find(HANDLE handle) {
    auto found = handles.find(reinterpret_cast<std::uintptr_t>(handle));
    return found == handles.end() ? nullptr : found->second;
  }

  static bool runnable(const StandInThread& thread, std::uint64_t now) {
    if (!thread.waiting) return true;
    if (thread.deadline && now >= *thread.deadline) return true;
    return std::any_of(thread.waiting_on.begin(), thread.waiting_on.end(),
                       [](const auto& object) { return object->signalled; });
  }

  bool settled() const {
    return std::none_of(threads.begin(), threads.end(), [this](const auto& thread) {
      return thread.get() != this_stand_in_thread && runnable(*thread, now);
    });
  }

  std::optional<std::uint64_t> earliest_deadline() const {
    std::optional<std::uint64_t> earliest;
    for (const auto& thread : threads) {
      if (thread->waiting && thread->deadline && (!earliest || *thread->deadline < *earliest)) {
        earliest = thread->deadline;
      }
    }
    return earliest;
  }
};

// Never destroyed: detached stand-in threads may still end after static destructors.
Kernel& kernel() {
  static Kernel* instance = new Kernel;
  return *instance;
}

DWORD fail_wait(DWORD error) {
  last_error = error;
  return WAIT_FAILED;
}

// Waits for any of the objects; the lowest signalled index wins. An auto-reset
// event is reset by the wait that it ends.
DWORD wait_for_any(DWORD count, const HANDLE* handles, DWORD milliseconds) {
  if (count > MAXIMUM_WAIT_OBJECTS || (count > 0 && handles == nullptr)) {
    return fail_wait(ERROR_INVALID_PARAMETER);
  }
  Kernel& k = kernel();
  std::unique_lock lock(k.mutex);
  std::vector<std::shared_ptr<KernelObject>> objects;
  for (DWORD i = 0; i < count; ++i) {
    auto object = k.find(handles[i]);
    if (object == nullptr || object->kind == KernelObject::Kind::file) {
      return fail_wait(ERROR_INVALID_HANDLE);
    }
    objects.push_back(std::move(object));
  }
  std::optional<std::uint64_t> deadline;
  if (milliseconds != INFINITE) deadline = k.now + milliseconds * kTicksPerMillisecond;

  StandInThread* self = this_stand_in_thread;
  DWORD result = WAIT_TIMEOUT;
  for (;;) {
    auto signalled = std::find_if(objects.begin(), objects.end(),
                                  [](const auto& object) { return object->signalled; });
    if (signalled != objects.end()) {
      KernelObject& object = **signalled;
      if (object.kind == KernelObject::Kind::event && !object.manual_reset)
        object.signalled = false;
      result = WAIT_OBJECT_0 + static_cast<DWORD>(signalled - objects.begin());
      break;
    }
    if (deadline && k.now >= *deadline) break;
    if (self != nullptr) {
      self->waiting = true;
      self->waiting_on = objects;
      self->deadline = deadline;
      k.changed.notify_all();  // someone may be waiting for the threads to settle
    }
    k.changed.wait(lock);
  }
  if (self != nullptr) {
    self->waiting = false;
    self->waiting_on.clear();
    self->deadline.reset();
  }
  return result;
}

HANDLE create_event(BOOL manual_reset, BOOL initial_state, bool named) {
  if (named) {
    last_error = ERROR_INVALID_PARAMETER;  // named events are not offered
    return nullptr;
  }
  auto event = std::make_shared<KernelObject>(KernelObject{KernelObject::Kind::event});
  event->manual_reset = manual_reset != FALSE;
  event->signalled = initial_state != FALSE;
  Kernel& k = kernel();
  std::lock_guard lock(k.mutex);
  return k.add(std::move(event));
}

BOOL set_event_state(HANDLE handle, bool signalled) {
  Kernel& k = kernel();
  std::lock_guard lock(k.mutex);
  auto object = k.find(handle);
  if (object == nullptr || object->kind != KernelObject::Kind::event) {
    last_error = ERROR_INVALID_HANDLE;
    return FALSE;
  }
  object->signalled = signalled;
  k.changed.notify_all();
  return TRUE;
}

}  // namespace

// ---- Control of the clock and the threads -------------------------------------

std::uint64_t clock_ticks() {
  Kernel& k = kernel();
  std::lock_guard lock(k.mutex);
  return k.now;
}

bool wait_until_settled() {
  Kernel& k = kernel();
  std::unique_lock lock(k.mutex);
  return k.changed.wait_for(lock, kSettleGuard, [&] { return k.settled(); });
}

int live_thread_count() {
  Kernel& k = kernel();
  std::lock_guard lock(k.mutex);
  return static_cast<int>(k.threads.size());
}

int sleep_count() { return sleep_calls.load(); }

void advance_clock(std::uint64_t ticks) {
  Kernel& k = kernel();
  std::lock_guard serial(k.advance_mutex);
  wait_until_settled();
  while (ticks > 0) {
    std::uint64_t step = std::min(ticks, detail::sound_ticks_until_next_event());
    {
      std::lock_guard lock(k.mutex);
      if (auto deadline = k.earliest_deadline(); deadline && *deadline > k.now) {
        step = std::min(step, *deadline - k.now);
      }
    }
    step = std::max<std::uint64_t>(step, 1);
    detail::sound_advance(step);
    {
      std::lock_guard lock(k.mutex);
      k.now += step;
      k.changed.notify_all();
    }
    ticks -= step;
    wait_until_settled();
  }
}

void advance_clock_ms(std::uint64_t milliseconds) {
  advance_clock(milliseconds * kTicksPerMillisecond);
}

void advance_clock_updates(std::uint64_t updates) { advance_clock(updates * kTicksPerUpdate); }

namespace detail {

bool signal_event(HANDLE event) { return set_event_state(event, true) != FALSE; }

void reset_sleep_count() { sleep_calls.store(0); }

HANDLE register_file_handle() {
  Kernel& k = kernel();
  std::lock_guard lock(k.mutex);
  return k.add(std::make_shared<KernelObject>(KernelObject{KernelObject::Kind::file}));
}

}  // namespace detail
}  // namespace tarvik::platform

using tarvik::platform::Kernel;
using tarvik::platform::kernel;
using tarvik::platform::KernelObject;
using tarvik::platform::StandInThread;

extern "C" {

DWORD WINAPI GetLastError() { return tarvik::platform::last_error; }
void WINAPI SetLastError(DWORD error) { tarvik::platform::last_error = error; }

HANDLE WINAPI CreateEventA(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state,
                           LPCSTR name) {
  return tarvik::platform::create_event(manual_reset, initial_state, name != nullptr);
}

HANDLE WINAPI CreateEventW(LPSECURITY_ATTRIBUTES, BOOL manual_reset, BOOL initial_state,
                           LPCWSTR name) {
  return tarvik::platform::create_event(manual_reset, initial_state, name != nullptr);
}

BOOL WINAPI SetEvent(HANDLE event) { return tarvik::platform::set_event_state(event, true); }
BOOL WINAPI ResetEvent(HANDLE event) { return tarvik::platform::set_event_state(event, false); }

BOOL WINAPI CloseHandle(HANDLE object) {
  Kernel& k = kernel();
  std::lock_guard lock(k.mutex);
  if (k.handles.erase(reinterpret_cast<std::uintptr_t>(object)) == 0) {
    tarvik::platform::last_error = ERROR_INVALID_HANDLE;
    return FALSE;
  }
  return TRUE;
}

HANDLE WINAPI CreateThread(LPSECURITY_ATTRIBUTES, SIZE_T, LPTHREAD_START_ROUTINE start,
                           LPVOID parameter, DWORD creation_flags, LPDWORD thread_id) {
  if (start == nullptr || (creation_flags & CREATE_SUSPENDED) != 0) {
    tarvik::platform::last_error = ERROR_INVALID_PARAMETER;  // suspended threads are not offered
    return nullptr;
  }
  Kernel& k = kernel();
  auto state = std::make_shared<StandInThread>();
  auto object = std::make_shared<KernelObject>(KernelObject{KernelObject::Kind::thread});
  HANDLE handle;
  {
    std::lock_guard lock(k.mutex);
    k.threads.push_back(state);  // counts as running from now on
    handle = k.add(object);
    if (thread_id != nullptr) *thread_id = k.next_thread_id;
    ++k.next_thread_id;
  }
  std::thread([start, parameter, state, object] {
    tarvik::platform::this_stand_in_thread = state.get();
    const DWORD exit_code = start(parameter);
    Kernel& k = kernel();
    std::lock_guard lock(k.mutex);
    object->exit_code = exit_code;
    object->signalled = true;
    k.threads.remove(state);
    k.changed.notify_all();
  }).detach();
  return handle;
}

BOOL WINAPI GetExitCodeThread(HANDLE thread, LPDWORD exit_code) {
  Kernel& k = kernel();
  std::lock_guard lock(k.mutex);
  auto object = k.find(thread);
  if (object == nullptr || object->kind != KernelObject::Kind::thread || exit_code == nullptr) {
    tarvik::platform::last_error = ERROR_INVALID_HANDLE;
    return FALSE;
  }
  *exit_code = object->exit_code;
  return TRUE;
}

DWORD WINAPI WaitForSingleObject(HANDLE object, DWORD milliseconds) {
  return tarvik::platform::wait_for_any(1, &object, milliseconds);
}

DWORD WINAPI WaitForMultipleObjects(DWORD count, const HANDLE* handles, BOOL wait_all,
                                    DWORD milliseconds) {
  if (count == 0 || wait_all != FALSE) {  // waiting for all is not offered
    return tarvik::platform::fail_wait(ERROR_INVALID_PARAMETER);
  }
  return tarvik::platform::wait_for_any(count, handles, milliseconds);
}

void WINAPI Sleep(DWORD milliseconds) {
  ++tarvik::platform::sleep_calls;
  if (tarvik::platform::this_stand_in_thread == nullptr || milliseconds == 0) {
    std::this_thread::yield();
    return;
  }
  tarvik::platform::wait_for_any(0, nullptr, milliseconds);
}
}
