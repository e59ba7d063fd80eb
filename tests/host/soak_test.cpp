// A run of any length takes constant memory: the whole cockpit, every one of
// its 21 modules, drawn for 100,000 frames with clicks and tooltips between,
// keeps the process's peak resident memory within a few MB of its peak after
// the first 1,000 frames.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "host.h"
#include "platform_control.h"
#include "whole_cockpit.h"

namespace tarvik::host {
namespace {

constexpr const char* kModules[] = {
    "tarvik_PM",  "tarvik_P0",   "tarvik_P1",   "tarvik_P4",  "tarvik_P5",  "tarvik_P6",
    "tarvik_P7",  "tarvik_P8",   "tarvik_P9",   "tarvik_sn",  "tarvik_vc1", "tarvik_vc2",
    "tarvik_vc3", "tarvik_vc4",  "tarvik_vc5",  "tarvik_vc6", "tarvik_vc7", "tarvik_vc8",
    "tarvik_vc9", "tarvik_vc10", "tarvik_vc11",
};

// Clicks that reach every kind of service the host logs: window calls (menu
// button, view hotspot, pop-up opener), a switch and its sound, a key event
// (a transponder lever) and a named variable (the front handle).
struct Click {
  const char* gauge;
  PIXPOINT point;
  FLAGS32 press;
  FLAGS32 release;
};
constexpr Click kClicks[] = {
    {"pm_1", {151, 118}, MOUSE_LEFTSINGLE, MOUSE_LEFTRELEASE},
    {"p0_2", {300, 660}, MOUSE_LEFTSINGLE, MOUSE_LEFTRELEASE},
    {"p0_2", {40, 660}, MOUSE_LEFTSINGLE, MOUSE_LEFTRELEASE},
    {"p0_4", {261, 437}, MOUSE_RIGHTSINGLE, MOUSE_RIGHTRELEASE},
    {"p6_2", {760, 390}, MOUSE_LEFTSINGLE, MOUSE_LEFTRELEASE},
    {"Frt_hndl", {28, 100}, MOUSE_LEFTSINGLE, MOUSE_LEFTRELEASE},
};

// The process's peak resident memory so far, in KB ("VmHWM" of /proc/self/status).
long peak_resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      long kb = 0;
      status >> kb;
      return kb;
    }
    status.ignore(256, '\n');
  }
  return -1;
}

TEST(Soak, AHundredThousandFramesOfTheWholeCockpitTakeConstantMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "a sanitizer's allocator keeps freed memory back: resident memory says "
                  "nothing of the host's own";
#endif
  constexpr int kFrames = 100000;
  constexpr int kSettled = 1000;
  constexpr int kFramesPerRound = 50;
  constexpr long kAllowedGrowthKb = 4096;

  Host host;
  host.block().conditions[3].value = 1;  // a sustained sound loops all along
  std::strcpy(host.block().switches[9].text, "APU start switch");
  load_whole_cockpit(host);
  ASSERT_EQ(host.modules().size(), 21u);

  std::vector<std::pair<Gauge*, const Click*>> clicks;
  for (const Click& click : kClicks) clicks.emplace_back(&host.gauge(click.gauge), &click);
  Gauge& tooltip_gauge = host.gauge("p0_2");

  long settled_peak_kb = 0;
  std::size_t tooltip_length = 0;
  for (int frame = 0; frame < kFrames; frame += kFramesPerRound) {
    if (frame == kSettled) settled_peak_kb = peak_resident_kb();
    for (int i = 0; i < kFramesPerRound; ++i) {
      host.frame();
      platform::advance_clock_updates(1);
    }
    for (const auto& [gauge, click] : clicks) {
      host.mouse(*gauge, click->point, click->press);
      host.mouse(*gauge, click->point, click->release);
    }
    tooltip_length += host.tooltip(tooltip_gauge, {300, 660}).size();
  }
  const long final_peak_kb = peak_resident_kb();

  ASSERT_GT(settled_peak_kb, 0) << "no VmHWM in /proc/self/status";
  EXPECT_LE(final_peak_kb - settled_peak_kb, kAllowedGrowthKb)
      << "peak after " << kSettled << " frames: " << settled_peak_kb << " KB, after " << kFrames
      << ": " << final_peak_kb << " KB";
  EXPECT_GT(tooltip_length, 0u);
  EXPECT_GT(host.calls(Service::trigger_key_event), 0u);
  EXPECT_GT(host.calls(Service::set_named_variable_typed_value), 0u);
  std::printf("peak resident memory: %ld KB after %d frames, %ld KB after %d\n", settled_peak_kb,
              kSettled, final_peak_kb, kFrames);
}

}  // namespace
}  // namespace tarvik::host
