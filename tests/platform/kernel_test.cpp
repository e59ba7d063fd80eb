// Events, threads, waits and Sleep on the virtual clock. Stand-in threads are
// brought to known points with wait_until_settled, never by sleeping.
#include <array>
#include <atomic>

#include "test_support.h"
#include "win32.h"

namespace tarvik::platform::testing {
namespace {

// Closes its handles when the test ends.
struct Events {
  // Creates count unsignalled events of one reset mode and keeps them in creation order, so
  // handles[i] is the event a multi-object wait reports as WAIT_OBJECT_0 + i.
  explicit Events(int count, BOOL manual_reset = TRUE) {
    for (int i = 0; i < count; ++i)
      handles.push_back(CreateEventW(nullptr, manual_reset, FALSE, nullptr));
  }
  ~Events() {
    for (HANDLE h : handles) CloseHandle(h);
  }
  std::vector<HANDLE> handles;
};

TEST(Events, ManualResetStaysSetAutoResetIsTakenByOneWait) {
  Events manual(1, TRUE);
  Events automatic(1, FALSE);
  HANDLE m = manual.handles[0];
  HANDLE a = automatic.handles[0];
  EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_TIMEOUT);
  SetEvent(m);
  SetEvent(a);
  // A manual-reset event stays set across waits, so both this wait and the INFINITE one below
  // return at once.
  EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(m, INFINITE), WAIT_OBJECT_0);
  // The auto-reset event is taken by this first wait, so the next zero-timeout wait on it times
  // out.
  EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(a, 0), WAIT_TIMEOUT);
  ResetEvent(m);
  EXPECT_EQ(WaitForSingleObject(m, 0), WAIT_TIMEOUT);
  EXPECT_EQ(CreateEventA(nullptr, TRUE, FALSE, "named"), nullptr);  // not offered
}

TEST(Events, ClosedHandlesAreRefused) {
  // The event is created already set, so WAIT_FAILED below shows the handle itself is refused, not
  // that the event was unsignalled.
  HANDLE event = CreateEventW(nullptr, TRUE, TRUE, nullptr);
  ASSERT_TRUE(CloseHandle(event));
  EXPECT_FALSE(SetEvent(event));
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
  EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

TEST(WaitForMultipleObjects, LowestSignalledIndexWinsUpTo64Handles) {
  Events events(64);
  // Only the last of the 64 handles is set, so the result shows index 63 is watched. Being
  // manual-reset, it stays set for the next wait.
  SetEvent(events.handles[63]);
  EXPECT_EQ(WaitForMultipleObjects(64, events.handles.data(), FALSE, INFINITE), WAIT_OBJECT_0 + 63);
  SetEvent(events.handles[5]);
  SetEvent(events.handles[2]);
  // Handles 2, 5 and 63 are all set here, and the lowest index, 2, is reported.
  EXPECT_EQ(WaitForMultipleObjects(64, events.handles.data(), FALSE, INFINITE), WAIT_OBJECT_0 + 2);
  // Handles 0 and 1 were never set, so a zero timeout gives WAIT_TIMEOUT.
  EXPECT_EQ(WaitForMultipleObjects(2, events.handles.data(), FALSE, 0), WAIT_TIMEOUT);
}

TEST(WaitForMultipleObjects, RefusesWhatItCannotWaitFor) {
  // Handle 0 is set, so any call the function accepted would return WAIT_OBJECT_0 rather than
  // WAIT_FAILED.
  Events events(65);
  SetEvent(events.handles[0]);
  struct Case {
    DWORD count;
    BOOL wait_all;
    DWORD error;
  };
  // The cases are more than 64 handles, no handles at all, and waiting for all handles. Each is
  // refused with ERROR_INVALID_PARAMETER.
  for (const Case& c :
       {Case{65, FALSE, ERROR_INVALID_PARAMETER}, Case{0, FALSE, ERROR_INVALID_PARAMETER},
        Case{2, TRUE, ERROR_INVALID_PARAMETER}}) {
    EXPECT_EQ(WaitForMultipleObjects(c.count, events.handles.data(), c.wait_all, INFINITE),
              WAIT_FAILED);
    EXPECT_EQ(GetLastError(), c.error);
  }
  // The second handle is a value no create call returned.
  std::array<HANDLE, 2> with_bad{events.handles[0], reinterpret_cast<HANDLE>(0x7)};
  EXPECT_EQ(WaitForMultipleObjects(2, with_bad.data(), FALSE, INFINITE), WAIT_FAILED);
  EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
}

// A worker like the sound engine's: waits on a wake event and counted events,
// resets what woke it, and ends when asked.
struct Worker {
  // The events are manual-reset, so Main must reset whatever woke it, or the next wait would
  // return the same index at once.
  Events events{3};  // 0: wake, 1 and 2: counted
  std::array<std::atomic<int>, 3> wakes{};
  std::atomic<bool> stop{false};
  HANDLE thread = nullptr;
  DWORD id = 0;

  // Each loop wakes on one event, resets it and counts it, then checks stop before waiting again.
  // Any result of 3 or more, such as WAIT_FAILED, ends the thread with 1. A requested stop ends it
  // with 7.
  static DWORD WINAPI Main(LPVOID self_pointer) {
    auto& self = *static_cast<Worker*>(self_pointer);
    while (!self.stop) {
      const DWORD which = WaitForMultipleObjects(3, self.events.handles.data(), FALSE, INFINITE);
      if (which >= 3) return 1;
      ResetEvent(self.events.handles[which]);
      ++self.wakes[which];
    }
    return 7;
  }
  void start() { thread = CreateThread(nullptr, 0, &Main, this, 0, &id); }
  // stop is set before the wake event, so the woken loop sees it and exits instead of waiting
  // again. The thread-handle wait then returns only after Main has returned.
  void finish() {
    stop = true;
    SetEvent(events.handles[0]);
    WaitForSingleObject(thread, INFINITE);
  }
};

TEST(Threads, TestsBringAWorkerToAKnownPointWithoutSleeping) {
  Worker worker;
  const int before = live_thread_count();
  worker.start();
  ASSERT_NE(worker.thread, nullptr);
  EXPECT_NE(worker.id, 0u);
  EXPECT_EQ(live_thread_count(), before + 1);
  // Settling first means the worker is already blocked in its wait before the first event is set.
  ASSERT_TRUE(wait_until_settled());

  for (int round = 1; round <= 3; ++round) {
    SetEvent(worker.events.handles[2]);
    // After settling, the worker has woken, reset event 2 and waited again, so each round adds
    // exactly one wake.
    ASSERT_TRUE(wait_until_settled());
    EXPECT_EQ(worker.wakes[2], round);
    EXPECT_EQ(worker.wakes[1], 0);
  }
  DWORD exit_code = 0;
  EXPECT_TRUE(GetExitCodeThread(worker.thread, &exit_code));
  EXPECT_EQ(exit_code, STILL_ACTIVE);

  worker.finish();
  EXPECT_TRUE(GetExitCodeThread(worker.thread, &exit_code));
  EXPECT_EQ(exit_code, 7u);
  EXPECT_EQ(WaitForSingleObject(worker.thread, 0), WAIT_OBJECT_0);
  EXPECT_EQ(live_thread_count(), before);
  CloseHandle(worker.thread);
}

struct Sleeper {
  DWORD milliseconds;
  DWORD wait_result = 0;
  // A manual-reset event created unsignalled and never set, so the thread's wait on it can end
  // only by timeout.
  HANDLE never_set = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  std::atomic<bool> woke{false};
};

TEST(Sleep, OnAStandInThreadItLastsVirtualMilliseconds) {
  Sleeper sleeper{100};
  HANDLE thread = CreateThread(
      nullptr, 0,
      [](LPVOID p) -> DWORD {
        auto& s = *static_cast<Sleeper*>(p);
        Sleep(s.milliseconds);
        s.woke = true;
        s.wait_result = WaitForSingleObject(s.never_set, 50);
        return 0;
      },
      &sleeper, 0, nullptr);
  ASSERT_TRUE(wait_until_settled());
  // The thread settled inside Sleep(100). After 99 virtual ms it is still asleep, and one more ms
  // reaches its deadline.
  advance_clock_ms(99);
  EXPECT_FALSE(sleeper.woke);
  advance_clock_ms(1);
  EXPECT_TRUE(sleeper.woke);  // at the exact moment: the clock stops for the deadline
  // Fifty more ms run out the thread's 50 ms wait on never_set, after which the thread returns.
  advance_clock_ms(50);
  EXPECT_EQ(WaitForSingleObject(thread, 0), WAIT_OBJECT_0);
  EXPECT_EQ(sleeper.wait_result, WAIT_TIMEOUT);
  CloseHandle(thread);
  CloseHandle(sleeper.never_set);
}

TEST(Sleep, OnTheHostThreadItDoesNotMoveTheClockButIsCounted) {
  // Clears the sleep count, so Sleep calls made by earlier tests are not counted here.
  reset();
  EXPECT_EQ(sleep_count(), 0);
  const auto before = clock_ticks();
  Sleep(10);
  // Sleep(0) is counted like any other call, making two.
  Sleep(0);
  EXPECT_EQ(clock_ticks(), before);
  EXPECT_EQ(sleep_count(), 2);
  // Only explicit advances move the clock: 18 updates move it by kTicksPerSecond ticks.
  advance_clock_updates(18);
  EXPECT_EQ(clock_ticks(), before + kTicksPerSecond);
  reset();
  EXPECT_EQ(sleep_count(), 0);
}

}  // namespace
}  // namespace tarvik::platform::testing
