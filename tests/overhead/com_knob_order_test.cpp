// The COM knobs step their stepper and send their key event in one call: COM1's
// left knob steps first, every other half sends first. Nothing a script sees
// tells the two apart, so a stand-in key service notes the stepper at each event.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "module.h"
#include "radio_panels.h"

// The test program is not a module; the frame still names a Linkage.
TARVIK_MODULE_LINKAGE(nullptr)

namespace tarvik::overhead_view {
namespace {

struct Seen {
  ID event;
  UINT32 value;
  std::int32_t steppers[4];  // steppers[4] to [7] when the event arrived
};
std::vector<Seen>& seen() {
  static std::vector<Seen> log;
  return log;
}
ERR FSAPI trigger_noted(ID event, UINT32 value) {
  const AircraftState& s = *aircraft_state;
  seen().push_back(
      {event,
       value,
       {s.steppers[4].value, s.steppers[5].value, s.steppers[6].value, s.steppers[7].value}});
  return 0;
}

TEST(ComKnobs, EachHalfStepsAndSendsInItsOrder) {
  auto state = std::make_unique<AircraftState>();
  PANELS services{};
  services.trigger_key_event = trigger_noted;
  aircraft_state = state.get();
  ImportTable.PANELSentry.fnptr = &services;

  struct Half {
    PMOUSE_FUNCTION click;
    int stepper;  // 4 to 7
    std::int32_t delta;
    ID event;
    bool steps_first;
  };
  const Half halves[] = {
      {com1_left_knob_down, 7, -1, 65636, true},   {com1_left_knob_up, 7, +1, 65637, true},
      {com1_right_knob_down, 6, -1, 65638, false}, {com1_right_knob_up, 6, +1, 65639, false},
      {com2_left_knob_down, 5, -1, 66436, false},  {com2_left_knob_up, 5, +1, 66437, false},
      {com2_right_knob_down, 4, -1, 66438, false}, {com2_right_knob_up, 4, +1, 66440, false},
  };
  for (const Half& half : halves) {
    for (FLAGS32 flags : {MOUSE_LEFTSINGLE, MOUSE_RIGHTSINGLE}) {
      for (int k = 4; k <= 7; ++k) state->steppers[k].value = state->steppers[k].previous = 10;
      seen().clear();
      EXPECT_EQ(half.click(nullptr, flags), 1);
      ASSERT_EQ(seen().size(), 1u) << half.event;
      EXPECT_EQ(seen().front().event, half.event);
      EXPECT_EQ(seen().front().value, 0u) << half.event;
      const std::int32_t stepped = 10 + half.delta;
      for (int k = 4; k <= 7; ++k) {
        const std::int32_t at_event = k == half.stepper && half.steps_first ? stepped : 10;
        EXPECT_EQ(seen().front().steppers[k - 4], at_event)
            << half.event << " steppers[" << k << "]";
        EXPECT_EQ(state->steppers[k].value, k == half.stepper ? stepped : 10)
            << half.event << " steppers[" << k << "]";
      }
    }
  }

  ImportTable.PANELSentry.fnptr = nullptr;
  aircraft_state = nullptr;
}

}  // namespace
}  // namespace tarvik::overhead_view
