// The pedestal's guarded controls as state tables: every position, positions
// that no click produces, and every kind of mouse call. Then block values that
// no script can write: NaN, infinities and the ends of the int32 range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "autopilot_controller.h"
#include "module.h"
#include "pedestal.h"

// The test program is not a module; the frame still names a Linkage. No host
// is bound, so the key events go nowhere.
TARVIK_MODULE_LINKAGE(nullptr)

namespace tarvik::pedestal {
namespace {

// The non-finite values and the int32 ends below are ones no script can write into the block.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Short names for the mouse flags, so each step table stays on a few lines.
constexpr FLAGS32 kLeft = MOUSE_LEFTSINGLE;
constexpr FLAGS32 kRight = MOUSE_RIGHTSINGLE;
constexpr FLAGS32 kLeftRelease = MOUSE_LEFTRELEASE;
constexpr FLAGS32 kRightRelease = MOUSE_RIGHTRELEASE;
constexpr FLAGS32 kDrag = MOUSE_LEFTDRAG;
constexpr FLAGS32 kRepeat = MOUSE_DOWN_REPEAT;

class PedestalControls : public ::testing::Test {
 protected:
  void SetUp() override { aircraft_state = state.get(); }
  void TearDown() override { aircraft_state = nullptr; }

  // Puts a committed value in place, then calls the area once.
  std::int32_t after(PMOUSE_FUNCTION area, IntRecord record, std::int32_t value, FLAGS32 flags) {
    // Setting value and previous together puts a committed position with no pending change in
    // place. The area must return 1 for every flag set, even ones it ignores.
    IntControl& r = at(*state, record);
    r.value = r.previous = value;
    EXPECT_EQ(area(nullptr, flags), 1);
    return r.value;
  }
  double draw(PELEMENT_CALLBACK callback) { return callback(&element); }

  std::unique_ptr<AircraftState> state = std::make_unique<AircraftState>();
  ELEMENT_HEADER element{};
};

// One row of a state table: the committed position before the call, the mouse flags, and the
// position expected after it.
struct Step {
  std::int32_t from;
  FLAGS32 flags;
  std::int32_t to;
};

TEST_F(PedestalControls, FourStateGuardedSwitch) {
  // Right swaps 0 and 1 or 2 and 3, and left swaps only 1 and 2. Positions outside 0 to 3 never
  // move, releases, drags and repeats change nothing, and left and right together act like right
  // (1 gives 0).
  const Step steps[] = {
      {0, kRight, 1},      {1, kRight, 0},         {2, kRight, 3},        {3, kRight, 2},
      {0, kLeft, 0},       {1, kLeft, 2},          {2, kLeft, 1},         {3, kLeft, 3},
      {-1, kRight, -1},    {4, kRight, 4},         {4, kLeft, 4},         {kMax, kRight, kMax},
      {kMin, kLeft, kMin}, {1, kLeftRelease, 1},   {1, kRightRelease, 1}, {1, kDrag, 1},
      {1, kRepeat, 1},     {1, kLeft | kRight, 0},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(after(sw_P4_001A_click, rec::switches(46), s.from, s.flags), s.to)
        << s.from << " " << std::hex << s.flags;
  }
}

TEST_F(PedestalControls, ThreeStateGuardedSwitch) {
  // Right from 0 gives 1 and from any other position, even 7, gives 0. Left swaps 1 and 2, keeps
  // 0, and turns an out-of-range position such as -3 or kMax into 1.
  const Step steps[] = {
      {0, kRight, 1},   {1, kRight, 0},       {2, kRight, 0},  {7, kRight, 0},
      {0, kLeft, 0},    {1, kLeft, 2},        {2, kLeft, 1},   {-3, kLeft, 1},
      {kMax, kLeft, 1}, {1, kLeftRelease, 1}, {2, kRepeat, 2},
  };
  for (const Step& s : steps) {
    EXPECT_EQ(after(sw_P4_018A_click, rec::switches(63), s.from, s.flags), s.to)
        << s.from << " " << std::hex << s.flags;
  }
}

TEST_F(PedestalControls, GuardedSelectorParts) {
  struct PartStep {
    PMOUSE_FUNCTION part;
    std::int32_t from;
    FLAGS32 flags;
    std::int32_t to;
  };
  // Right moves upper from 0 to 1 and lower from 1 to 0, but leaves middle at 2 and upper at 3.
  // Left takes upper 1 to 2, middle 3 to 1 and lower 2 to 3; lower from -5 also gives 3, while
  // right on lower from 9 leaves 9.
  const PartStep steps[] = {
      {switches_59_upper_click, 0, kRight, 1},       {switches_59_lower_click, 1, kRight, 0},
      {switches_59_middle_click, 2, kRight, 2},      {switches_59_upper_click, 3, kRight, 3},
      {switches_59_upper_click, 0, kLeft, 0},        {switches_59_upper_click, 1, kLeft, 2},
      {switches_59_middle_click, 3, kLeft, 1},       {switches_59_lower_click, 2, kLeft, 3},
      {switches_59_lower_click, -5, kLeft, 3},       {switches_59_lower_click, 9, kRight, 9},
      {switches_59_upper_click, 1, kLeftRelease, 1},
  };
  for (const PartStep& s : steps) {
    EXPECT_EQ(after(s.part, rec::switches(59), s.from, s.flags), s.to)
        << s.from << " " << std::hex << s.flags;
  }
}

TEST_F(PedestalControls, ArmedButtons) {
  // The pedestal's button: the left button first, then the right one flips
  // the committed value; the controller's: the right button alone.
  const Step pedestal[] = {
      {0, kLeft, 0},          {0, kLeftRelease, 0},
      {0, kRight, 1},         {1, kLeft, 2},
      {2, kLeftRelease, 1},   {1, kRight, 0},
      {2, kRight, 0},         {2, kRightRelease, 2},
      {1, kLeft | kRight, 0}, {1, kLeftRelease | kRight, 0},
  };
  // Traced: right from 0 gives 1, left from 1 arms it at 2, and the left release from 2 drops back
  // to 1. Right from 1 or 2 gives 0, and any combination that includes the right button also gives
  // 0.
  for (const Step& s : pedestal) {
    EXPECT_EQ(after(buttons_37_click, rec::buttons(37), s.from, s.flags), s.to)
        << s.from << " " << std::hex << s.flags;
  }
  // Left from 1 gives 2 and its release returns to 1, but left from 0 does nothing. With both
  // buttons pressed, the right button decides: 0 gives 1 and 1 gives 0.
  const Step controller[] = {
      {0, kLeft, 0},  {0, kRight, 1},         {1, kLeft, 2},          {2, kLeftRelease, 1},
      {1, kRight, 0}, {1, kLeft | kRight, 0}, {0, kLeft | kRight, 1},
  };
  for (const Step& s : controller) {
    EXPECT_EQ(after(sw_P4_013A_click, rec::switches(58), s.from, s.flags), s.to)
        << s.from << " " << std::hex << s.flags;
  }
}

TEST_F(PedestalControls, SpringSwitchUnderCover) {
  struct HalfStep {
    PMOUSE_FUNCTION half;
    std::int32_t from;
    FLAGS32 flags;
    std::int32_t to;
    double held;  // values[5] afterwards, from 0.5
  };
  // Only half 3 on a left press from 1 reaches 3, and half 2 from 1 reaches 2, both setting
  // values[5] to 1.0. Half 2's left release from 3 returns to 1 and sets values[5] to 0.0; right
  // toggles only between 0 and 1.
  const HalfStep steps[] = {
      {spring_switch_click<3>, 0, kLeft, 0, 0.5},
      {spring_switch_click<3>, 0, kLeftRelease, 0, 0.5},
      {spring_switch_click<3>, 0, kRight, 1, 0.5},
      {spring_switch_click<2>, 1, kRight, 0, 0.5},
      {spring_switch_click<3>, 1, kLeft, 3, 1.0},
      {spring_switch_click<2>, 1, kLeft, 2, 1.0},
      {spring_switch_click<2>, 3, kLeftRelease, 1, 0.0},
      {spring_switch_click<3>, 2, kRight, 2, 0.5},
      {spring_switch_click<3>, 3, kRight, 3, 0.5},
      {spring_switch_click<3>, 3, kRightRelease, 3, 0.5},
      {spring_switch_click<3>, 3, kDrag, 3, 0.5},
  };
  for (const HalfStep& s : steps) {
    // values[5] is reset each row, so the held column always compares against the same 0.5 start.
    state->values[5].value = state->values[5].previous = 0.5;
    EXPECT_EQ(after(s.half, sw_P4_012A, s.from, s.flags), s.to)
        << s.from << " " << std::hex << s.flags;
    EXPECT_EQ(state->values[5].value, s.held) << s.from << " " << std::hex << s.flags;
  }
}

TEST_F(PedestalControls, CoverOfAnUnreadableValueIsClosed) {
  // A values[82] that is NaN, infinite or of magnitude below 1 leaves buttons[34] at 0 on a left
  // click. Values of magnitude 1 or more, of either sign and even 1e300, let it go to 1.
  for (double cover : {kNaN, kInf, -kInf, 0.5, -0.9}) {
    state->values[82].value = cover;
    EXPECT_EQ(after(buttons_34_click, rec::buttons(34), 0, kLeft), 0) << cover;
  }
  for (double cover : {1.0, -1.0, 1e300, -1e300}) {
    state->values[82].value = cover;
    EXPECT_EQ(after(buttons_34_click, rec::buttons(34), 0, kLeft), 1) << cover;
  }
}

TEST(TurnKnobPicture, EveryDetent) {
  EXPECT_EQ(turn_knob_picture(0), 0);
  // Detent 0 is picture 0, detent -d is picture d, and detent +d is picture d + 12. That gives 25
  // pictures, from 0 to 24, for detents -12 to 12.
  for (std::int32_t detent = 1; detent <= 12; ++detent) {
    EXPECT_EQ(turn_knob_picture(-detent), detent);
    EXPECT_EQ(turn_knob_picture(detent), detent + 12);
  }
}

TEST_F(PedestalControls, TurnKnobFromAnyDetent) {
  struct Case {
    std::int32_t from;
    PMOUSE_FUNCTION part;
    std::int32_t detent;
    std::int32_t picture;
  };
  // Each click moves one detent and stops at ±12. A start beyond range is pulled to the nearer end
  // whichever way the knob turns, so kMax gives 12 and kMin gives -12; steppers[1] gets that
  // detent's picture, for example -11 gives 11.
  const Case cases[] = {
      {0, turn_knob_click<+1>, 1, 13},      {0, turn_knob_click<-1>, -1, 1},
      {-12, turn_knob_click<-1>, -12, 12},  {-12, turn_knob_click<+1>, -11, 11},
      {12, turn_knob_click<+1>, 12, 24},    {1, turn_knob_click<-1>, 0, 0},
      {kMax, turn_knob_click<+1>, 12, 24},  {kMax, turn_knob_click<-1>, 12, 24},
      {kMin, turn_knob_click<-1>, -12, 12}, {kMin, turn_knob_click<+1>, -12, 12},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(after(c.part, stp_APB01_2, c.from, kLeft), c.detent) << c.from;
    EXPECT_EQ(state->steppers[1].value, c.picture) << c.from;
  }
}

TEST_F(PedestalControls, PicturesOfUnreadableValues) {
  // Frames are computed in doubles: nothing here may overflow or convert out of range.
  state->switches[7].value = kMax;
  state->conditions[0].value = 1;
  state->switches[59].value = 2;
  for (double level : {kNaN, kInf, -kInf, 1e300}) {
    state->values[2].value = level;
    state->steppers[1].value = kMax;
    state->values[85].value = kNaN;
    draw(selector_lamp_cb<2>);
    draw(turn_knob_img<pitch_wheel_rest>);
    draw(values_85_img);
    draw(lamp_shown_42_lamp);
    // buttons[32] and switches[131] are raised only around lamp_test_overlay_cb, so the other
    // callbacks are drawn with buttons[32] at 0.
    state->buttons[32].value = 1;
    state->switches[131].value = 1;
    draw(lamp_test_overlay_cb);
    state->buttons[32].value = 0;
  }
  state->values[2].value = 1;
  // With switches[7] at kMax, the frame is 3 + 2147483647 + 1 = 2147483651. That is past the int32
  // range, so it shows the sum was made in doubles.
  EXPECT_EQ(draw(selector_lamp_cb<2>), 3.0 + kMax + 1.0);
  // The lamp rule's state wraps; lamp_signal[42]'s picture is lit whatever it is.
  state->lamp_signal[42].value = 1;
  EXPECT_EQ(draw(lamp_shown_42_lamp), 3);
  // After the call, lamp_shown[42] holds kMin, the wrapped value, while the picture returned is
  // still the lit one, 3.
  EXPECT_EQ(state->lamp_shown[42].value, kMin);
}

// ---- Key events against the records written in the same call -----------------------------
// A stand-in for the host's key services that notes, with each event, what the
// records that the call writes held when the event arrived.
struct KeyEventSeen {
  // The event string is built from the service name, the event number and the value, so a whole
  // call is compared as one string.
  std::string event;  // "trigger 65697 13597", "send 65570 0"
  // The values of values[95] to [97] when the event arrived.
  double stop_flags[3];
  // The value of switches[68] when the event arrived.
  std::int32_t lever;
};
std::vector<KeyEventSeen>& seen_events() {
  // A function-local static, so the log exists before any test runs and is shared by every call
  // within one test.
  static std::vector<KeyEventSeen> seen;
  return seen;
}
// Takes a snapshot of the records that the mouse call writes, at the moment the key service is
// reached; this is what tells write-then-send from send-then-write.
void note_key_event(const char* how, ID event, UINT32 value) {
  const AircraftState& s = *aircraft_state;
  seen_events().push_back(
      {std::string(how) + " " + std::to_string(event) + " " + std::to_string(value),
       {s.values[95].value, s.values[96].value, s.values[97].value},
       s.switches[68].value});
}
ERR FSAPI trigger_noted(ID event, UINT32 value) {
  note_key_event("trigger", event, value);
  return 0;
}
void FSAPI send_noted(ID event, UINT32 value) { note_key_event("send", event, value); }

class PedestalKeyEvents : public PedestalControls {
 protected:
  // The noting services are installed in the import table after the base SetUp has bound the
  // block, because note_key_event reads aircraft_state. TearDown takes them out before the block
  // is unbound.
  void SetUp() override {
    PedestalControls::SetUp();
    seen_events().clear();
    services.trigger_key_event = trigger_noted;
    services.send_key_event = send_noted;
    ImportTable.PANELSentry.fnptr = &services;
  }
  void TearDown() override {
    ImportTable.PANELSentry.fnptr = nullptr;
    PedestalControls::TearDown();
  }
  // Value and previous are set together so each flag starts as committed, with no pending change.
  void set_stop_flags(double engine1, double engine2, double engine3) {
    state->values[95].value = state->values[95].previous = engine1;
    state->values[96].value = state->values[96].previous = engine2;
    state->values[97].value = state->values[97].previous = engine3;
  }
  PANELS services{};
};

TEST_F(PedestalKeyEvents, ThrottleRowsWriteTheStopFlagsBeforeTheEvent) {
  struct Case {
    PMOUSE_FUNCTION box;
    FLAGS32 flags;
    const char* event;
    double flags_at_event[3];  // from stop flags 1, 1, 1
  };
  // A left click clears all three stop flags before its event. A right click clears only the flag
  // of the engine in the template's second argument, for example engine 2 gives flags 1, 0, 1.
  const Case cases[] = {
      {throttle_row_click<throttle_nominal, 2>, kLeft, "trigger 65697 13597", {0, 0, 0}},
      {throttle_row_click<throttle_085_nominal, 1>, kLeft, "trigger 65697 10976", {0, 0, 0}},
      {throttle_row_click<throttle_takeoff, 3>, kLeft, "trigger 65596 0", {0, 0, 0}},
      {throttle_row_click<throttle_idle, 1>, kLeft, "trigger 65604 0", {0, 0, 0}},
      {throttle_row_click<throttle_takeoff, 2>, kRight, "trigger 65968 0", {1, 0, 1}},
      {throttle_row_click<throttle_nominal, 3>, kRight, "trigger 65822 13597", {1, 1, 0}},
      {throttle_row_click<throttle_085_nominal, 1>, kRight, "trigger 65820 10976", {0, 1, 1}},
      {throttle_row_click<throttle_idle, 2>, kRight, "trigger 65972 0", {1, 0, 1}},
  };
  for (const Case& c : cases) {
    set_stop_flags(1, 1, 1);
    seen_events().clear();
    EXPECT_EQ(c.box(nullptr, c.flags), 1);
    ASSERT_EQ(seen_events().size(), 1u) << c.event;
    const KeyEventSeen& seen = seen_events().front();
    EXPECT_EQ(seen.event, c.event);
    for (int engine = 0; engine < 3; ++engine) {
      EXPECT_EQ(seen.stop_flags[engine], c.flags_at_event[engine]) << c.event << " " << engine;
    }
  }
}

TEST_F(PedestalKeyEvents, TwoWayLeverSendsBeforeItMoves) {
  // conditions[0] and switches[194] are held at 1 for every call in the table below.
  state->conditions[0].value = 1;
  state->switches[194].value = 1;
  const struct {
    PMOUSE_FUNCTION half;
    FLAGS32 flags;
    std::int32_t lever_at_event;
    std::int32_t lever_after;
    const char* event;
  } calls[] = {
      {sw_Cnc20_1_left_click, kLeft, 0, 1, "trigger 66276 0"},
      {sw_Cnc20_1_left_click, kRepeat, 1, 1, "trigger 66276 0"},
      {sw_Cnc20_1_left_click, kLeftRelease, 1, 0, "trigger 66276 0"},
      {sw_Cnc20_1_right_click, kRight, 0, 2, "trigger 66277 0"},
      {sw_Cnc20_1_right_click, kRightRelease, 2, 0, "trigger 66277 0"},
  };
  for (const auto& c : calls) {
    seen_events().clear();
    EXPECT_EQ(c.half(nullptr, c.flags), 1);
    ASSERT_EQ(seen_events().size(), 1u) << c.event;
    EXPECT_EQ(seen_events().front().event, c.event);
    EXPECT_EQ(seen_events().front().lever, c.lever_at_event) << std::hex << c.flags;
    EXPECT_EQ(state->switches[68].value, c.lever_after) << std::hex << c.flags;
  }
}

TEST_F(PedestalKeyEvents, GearHandleUsesTheOtherKeyService) {
  // The right click uses send_key_event rather than trigger_key_event, for a values[20] of 1,
  // -0.5, NaN or infinity alike. With 0.0, a left click sends nothing.
  for (double enable : {1.0, -0.5, kNaN, kInf}) {
    state->values[20].value = enable;
    seen_events().clear();
    EXPECT_EQ(gear_handle_click(nullptr, kRight), 1);
    ASSERT_EQ(seen_events().size(), 1u) << enable;
    EXPECT_EQ(seen_events().front().event, "send 65570 0");
  }
  state->values[20].value = 0.0;
  seen_events().clear();
  gear_handle_click(nullptr, kLeft);
  EXPECT_TRUE(seen_events().empty());
}

}  // namespace
}  // namespace tarvik::pedestal
