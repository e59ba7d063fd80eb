// A block and a stand-in for the host's window and key services, bound the way
// module_init and the host bind them, for driving callbacks directly.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "aircraft_state.h"
#include "gauges.h"

namespace tarvik::testing {

// The host's window and key services: open windows and one log of calls,
// "toggle 10019", "close 0", "open 10006", "trigger 65715 4660".
class FakeHost {
 public:
  FakeHost();
  PANELS services{};
  static std::set<UINT32>& open_windows();
  // The calls since the last take, comma-joined.
  static std::string take_calls();
};

class KindsTest : public ::testing::Test {
 protected:
  KindsTest();
  ~KindsTest() override;

  // The element's image flags after one call of `callback`; its result in `value`.
  double draw(PELEMENT_CALLBACK callback);
  BOOL click(PMOUSE_FUNCTION callback, FLAGS32 flags);

  std::unique_ptr<AircraftState> block = std::make_unique<AircraftState>();  // all zero
  FakeHost host;
  ELEMENT_HEADER element{};
  // The double records are packed: their fields are assigned, never bound by reference.
  void set_lighting(double level) { block->values[2].value = level; }
  void set_bright_inhibit(double inhibit) { block->values[14].value = inhibit; }
};

// A double record's value, read by value: the records are packed, so their
// fields may be misaligned and must not be bound by reference.
inline double value(const DoubleControl& r) { return r.value; }

// A readable name for a double in test names and messages.
std::string describe(double x);

}  // namespace tarvik::testing
