// The mouse kinds as the host calls them, the tooltip text callbacks, and what
// every kind does in a module that found no block.
#include <cmath>
#include <cstddef>
#include <limits>

#include "fixture.h"
#include "kinds.h"

namespace tarvik::testing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr FLAGS32 kLeftDrag = MOUSE_LEFTDRAG;
constexpr FLAGS32 kRepeat = MOUSE_DOWN_REPEAT;

TEST_F(KindsTest, ToggleClickedTwiceReturnsWithOppositeDirections) {
  IntControl& sw = block->switches[9];
  EXPECT_TRUE(click(toggle<rec::switches(9)>, MOUSE_LEFTSINGLE));
  EXPECT_EQ(sw.value, 1);
  EXPECT_EQ(sw.direction, 1);
  EXPECT_EQ(sw.sound_direction, 1);
  EXPECT_TRUE(click(toggle<rec::switches(9)>, MOUSE_RIGHTSINGLE));
  EXPECT_EQ(sw.value, 0);
  EXPECT_EQ(sw.direction, -1);
  EXPECT_EQ(sw.old, 1);

  // It flips the committed position, not a value written without a commit.
  sw.value = 1;
  // After the right click previous is 0, so the toggle flips that 0 to 1 and commits it, leaving
  // value and previous both at 1.
  click(toggle<rec::switches(9)>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(sw.value, 1);
  EXPECT_EQ(sw.previous, 1);

  // A double record toggles between 0.0 and 1.0, and the move back to 0 is recorded as direction
  // -1.
  DoubleControl& hover = block->values[33];
  click(toggle<rec::values(33)>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(value(hover), 1.0);
  click(toggle<rec::values(33)>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(value(hover), 0.0);
  EXPECT_EQ(hover.direction, -1);
}

// Each event the host delivers to a 0xA2AA0000 area, in order, with what the
// button's record holds afterwards.
struct Event {
  // value, direction and old are what the record should hold after the event with these flags.
  FLAGS32 flags;
  std::int32_t value, direction, old;
};

// Left press, drag and repeat hold the button at 1, and only the release drops it to 0, with old 1
// and direction -1. The right button repeats the same cycle.
TEST_F(KindsTest, PushButtonIsOneFromPressThroughDragsAndRepeatsUntilRelease) {
  const IntControl& button = block->buttons[11];
  const Event events[] = {
      {MOUSE_LEFTSINGLE, 1, 1, 0},   {kLeftDrag, 1, 1, 0},         {kRepeat, 1, 1, 0},
      {MOUSE_LEFTRELEASE, 0, -1, 1}, {MOUSE_RIGHTSINGLE, 1, 1, 0}, {MOUSE_RIGHTDRAG, 1, 1, 0},
      {MOUSE_RIGHTRELEASE, 0, -1, 1}};
  for (const Event& e : events) {
    EXPECT_TRUE(click(push_button<rec::buttons(11)>, e.flags));
    EXPECT_EQ(button.value, e.value) << std::hex << e.flags;
    EXPECT_EQ(button.direction, e.direction) << std::hex << e.flags;
    EXPECT_EQ(button.old, e.old) << std::hex << e.flags;
  }
}

// The spring position holds 2 through a repeat and falls back to 0 on release, with old keeping
// the 2.
TEST_F(KindsTest, SpringPositionHoldsItsPositionUntilRelease) {
  const IntControl& sw = block->switches[40];
  const Event events[] = {
      {MOUSE_LEFTSINGLE, 2, 1, 0}, {kRepeat, 2, 1, 0}, {MOUSE_LEFTRELEASE, 0, -1, 2}};
  for (const Event& e : events) {
    click(spring_position<rec::switches(40), 2>, e.flags);
    EXPECT_EQ(sw.value, e.value) << std::hex << e.flags;
    EXPECT_EQ(sw.direction, e.direction) << std::hex << e.flags;
    EXPECT_EQ(sw.old, e.old) << std::hex << e.flags;
  }
}

TEST_F(KindsTest, SetAreaWritesItsConstantAndASecondClickIsSilent) {
  IntControl& selector = block->selectors[4];
  click(set_area<rec::selectors(4), 3>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(selector.value, 3);
  EXPECT_EQ(selector.direction, 1);
  selector.direction = selector.sound_direction = 0;
  // Writing 3 over a committed 3 is no change, so sound_direction stays at the 0 set above.
  click(set_area<rec::selectors(4), 3>, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(selector.sound_direction, 0);

  // The same kind on a double record takes a double constant, and going from 1.0 to 0.0 gives
  // direction -1.
  click(set_area<rec::values(3), 1.0>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(value(block->values[3]), 1.0);
  click(set_area<rec::values(3), 0.0>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(value(block->values[3]), 0.0);
  EXPECT_EQ(block->values[3].direction, -1);
}

TEST_F(KindsTest, StepAreaStepsOnEveryDeliveredEventWhateverTheFlags) {
  IntControl& knob = block->knobs[0];
  // One click on a 0xA2AA0000 area held for a drag and two repeats: five calls.
  for (FLAGS32 flags : {MOUSE_LEFTSINGLE, kLeftDrag, kRepeat, kRepeat, MOUSE_LEFTRELEASE}) {
    EXPECT_TRUE(click(step_area<rec::knobs(0), +1>, flags));
  }
  // Five calls each step +1 from 0, giving 5, and the two -1 calls then give 3.
  EXPECT_EQ(knob.value, 5);
  EXPECT_EQ(knob.direction, 1);
  for (FLAGS32 flags : {MOUSE_RIGHTSINGLE, MOUSE_RIGHTRELEASE}) {
    click(step_area<rec::knobs(0), -1>, flags);
  }
  EXPECT_EQ(knob.value, 3);
  EXPECT_EQ(knob.direction, -1);

  // Limits and wrapping come from the record.
  knob.limited = knob.wraps = true;
  knob.min = 0;
  knob.max = 4;
  click(step_area<rec::knobs(0), +1>, MOUSE_LEFTSINGLE);
  click(step_area<rec::knobs(0), +1>, MOUSE_LEFTRELEASE);
  EXPECT_EQ(knob.value, 0);
  click(step_area<rec::knobs(0), -1>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(knob.value, 4);

  // values[112] starts at 0.0 in the zeroed block, so one -1 step gives -1.0.
  click(step_area<rec::values(112), -1>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(value(block->values[112]), -1.0);
}

// Double records step in doubles: fractions stay, values from outside that are
// not numbers or huge go through unharmed.
TEST_F(KindsTest, StepAreaOnADoubleRecordKeepsItsFraction) {
  struct Case {
    double before;
    int delta;
    double after;
  };
  // 1e300 + 1 rounds back to 1e300 and -1e12 - 1 is exact, while NaN and infinity pass through the
  // arithmetic unchanged.
  const Case cases[] = {{0.5, +1, 1.5},         {0.5, -1, -0.5},  {1e300, +1, 1e300},
                        {-1e12, -1, -1e12 - 1}, {kNaN, +1, kNaN}, {kInf, -1, kInf}};
  for (const Case& c : cases) {
    block->values[112].value = c.before;
    block->values[112].previous = 0;
    click(c.delta > 0 ? step_area<rec::values(112), +1> : step_area<rec::values(112), -1>,
          MOUSE_LEFTSINGLE);
    const double after = value(block->values[112]);
    if (std::isnan(c.after)) {
      EXPECT_TRUE(std::isnan(after)) << describe(c.before);
    } else {
      EXPECT_EQ(after, c.after) << describe(c.before);
    }
  }
}

// Stepping +1 from INT32_MAX gives INT32_MIN, and -1 from there gives INT32_MAX back.
TEST_F(KindsTest, StepPastTheInt32RangeWrapsWithoutOverflow) {
  IntControl& stepper = block->steppers[2];
  stepper.value = stepper.previous = std::numeric_limits<std::int32_t>::max();
  click(step_area<rec::steppers(2), +1>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(stepper.value, std::numeric_limits<std::int32_t>::min());
  click(step_area<rec::steppers(2), -1>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(stepper.value, std::numeric_limits<std::int32_t>::max());
}

TEST_F(KindsTest, WindowToggleTogglesItsIdent) {
  EXPECT_TRUE(click(toggle_window<10019>, MOUSE_LEFTSINGLE));
  // Both buttons call the host's toggle, so the two clicks open and then close 10019, leaving no
  // window open.
  EXPECT_TRUE(click(toggle_window<10019>, MOUSE_RIGHTSINGLE));
  EXPECT_EQ(FakeHost::take_calls(), "toggle 10019,toggle 10019");
  EXPECT_TRUE(FakeHost::open_windows().empty());
}

TEST_F(KindsTest, OpenViewClosesTheListedWindowsInOrderThenOpensItsTarget) {
  FakeHost::open_windows() = {10004, 10008};
  // Every listed ident after the target is closed in order, 0 included, and then the target 10004
  // is opened. 10008 is not listed and stays open, and 10004 ends open again.
  click(open_view<10004, 0, 10001, 10005, 10006, 10007>, MOUSE_LEFTSINGLE);
  EXPECT_EQ(FakeHost::take_calls(),
            "close 0,close 10001,close 10005,close 10006,close 10007,open 10004");
  EXPECT_EQ(FakeHost::open_windows(), (std::set<UINT32>{10004, 10008}));
}

// The parameters are the highlight record, the window to open, and then the windows closed first.
constexpr auto hover_a_click = view_hotspot<rec::values(24), 10006, 10002, 0>;
constexpr auto hover_b_click = view_hotspot<rec::values(25), 10001, 10002, 0>;
constexpr auto clear_highlights = hover_clear<rec::values(24), rec::values(25)>;

TEST_F(KindsTest, ViewHotspotHighlightsOnMoveAndSwitchesViewOnClick) {
  DoubleControl& hover = block->values[24];
  // A move alone lights the highlight and asks nothing of the host.
  EXPECT_TRUE(click(hover_a_click, MOUSE_MOVE));
  EXPECT_EQ(value(hover), 1.0);
  EXPECT_EQ(FakeHost::take_calls(), "");

  click(hover_a_click, MOUSE_LEFTSINGLE);
  EXPECT_EQ(FakeHost::take_calls(), "close 10002,close 0,open 10006");
  click(hover_a_click, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(FakeHost::take_calls(), "close 10002,close 0,open 10006");

  hover.set(0);
  // Combined flags do both: the highlight is lit again and the view switches.
  click(hover_a_click, MOUSE_CLICKS_AND_MOVE);
  EXPECT_EQ(value(hover), 1.0);
  EXPECT_EQ(FakeHost::take_calls(), "close 10002,close 0,open 10006");
}

TEST_F(KindsTest, HoverClearOnMoveLeavesOnlyTheHotspotUnderTheMouseLit) {
  // The host delivers a move to the whole-gauge area first, then to the hotspot.
  click(clear_highlights, MOUSE_MOVE);
  click(hover_a_click, MOUSE_MOVE);
  EXPECT_EQ(value(block->values[24]), 1.0);
  EXPECT_EQ(value(block->values[25]), 0.0);

  click(clear_highlights, MOUSE_MOVE);
  click(hover_b_click, MOUSE_MOVE);
  EXPECT_EQ(value(block->values[24]), 0.0);
  EXPECT_EQ(value(block->values[25]), 1.0);

  // Elsewhere on the gauge.
  click(clear_highlights, MOUSE_MOVE);
  EXPECT_EQ(value(block->values[25]), 0.0);
  // Clearing values[25] from 1 to 0 is recorded as direction -1.
  EXPECT_EQ(block->values[25].direction, -1);

  // Only a move clears.
  block->values[24].set(1);
  // A click on the clearing area still returns true but leaves the highlight at 1.
  EXPECT_TRUE(click(clear_highlights, MOUSE_LEFTSINGLE));
  EXPECT_EQ(value(block->values[24]), 1.0);
}

TEST_F(KindsTest, KeyEventsGoToTheHost) {
  trigger_key_event(65715, 0x1234);
  // std::to_string logs the value in decimal, so 0x1234 becomes 4660.
  EXPECT_EQ(FakeHost::take_calls(), "trigger 65715 4660");
}

TEST_F(KindsTest, TooltipIsTheRecordsOwnText) {
  const char* switch_tip = text_tip<rec::switches(9)>(0, 0, nullptr, nullptr, nullptr);
  // The tooltip text lives inside the record, 20 bytes into an int record and 40 into a double
  // record, and the zeroed block makes it empty.
  EXPECT_EQ(switch_tip, reinterpret_cast<const char*>(&block->switches[9]) + 20);
  const char* value_tip = text_tip<rec::values(154)>(0, 0, nullptr, nullptr, nullptr);
  EXPECT_EQ(value_tip, reinterpret_cast<const char*>(&block->values[154]) + 40);
  EXPECT_STREQ(value_tip, "");
}

// Without a block nothing reads or writes through it.
class NoBlockTest : public KindsTest {
 protected:
  // This runs after the KindsTest constructor, so it undoes the block binding for every test of
  // this fixture.
  NoBlockTest() { aircraft_state = nullptr; }
};

TEST_F(NoBlockTest, ElementsHideMouseAreasDoNothingTooltipsAreEmpty) {
  for (PELEMENT_CALLBACK callback :
       {lit_background_cb, control_picture<rec::switches(9), 2>, indication_overlay,
        lighting_variants<value_of<rec::readings(1)>>[0]}) {
    element.image_flags = 0x3;
    // Each element kind returns -1 and adds IMAGE_HIDDEN while keeping the flags it already had.
    EXPECT_EQ(callback(&element), -1);
    EXPECT_EQ(element.image_flags, 0x3 | IMAGE_HIDDEN);
  }
  for (PMOUSE_FUNCTION callback : {toggle_window<10019>, hover_a_click, clear_highlights,
                                   toggle<rec::switches(9)>, step_area<rec::knobs(0), 1>}) {
    // Each mouse kind still returns true with every flag set, and none of them reaches the host.
    EXPECT_TRUE(click(callback, MOUSE_CLICKS_AND_MOVE));
  }
  EXPECT_EQ(FakeHost::take_calls(), "");
  EXPECT_STREQ(text_tip<rec::values(154)>(0, 0, nullptr, nullptr, nullptr), "");
}

TEST_F(KindsTest, WithoutHostServicesWindowKindsDoNothing) {
  ImportTable.PANELSentry.fnptr = nullptr;
  // Without host services the window toggle still returns true but makes no call.
  EXPECT_TRUE(click(toggle_window<10019>, MOUSE_LEFTSINGLE));
  // The hotspot still lights its highlight because the block is bound.
  EXPECT_TRUE(click(hover_a_click, MOUSE_CLICKS_AND_MOVE));
  EXPECT_EQ(value(block->values[24]), 1.0);
  // The key event is dropped too, so the log stays empty.
  trigger_key_event(65715, 1);
  EXPECT_EQ(FakeHost::take_calls(), "");
}

}  // namespace
}  // namespace tarvik::testing
