// The block's byte layout and the control records' commit rule.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "aircraft_state.h"
#include "case_name.h"
#include "module.h"

// The test program is not a module; the frame still names a Linkage.
TARVIK_MODULE_LINKAGE(nullptr)

namespace tarvik {
namespace {

// Placing an AircraftState in zeroed bytes lets the test read raw offsets back after typed writes.
TEST(BlockLayout, RecordsSitAtTheirByteOffsets) {
  // Writes through the typed records land where the systems module reads them.
  auto raw = std::make_unique<unsigned char[]>(sizeof(AircraftState));
  std::memset(raw.get(), 0, sizeof(AircraftState));
  auto* state = new (raw.get()) AircraftState;
  state->values[3].value = 1.0;
  state->extra[2].limited = true;
  state->switches[201].sound_direction = -1;
  std::strcpy(state->sound_path_head, "C:\\FSX");

  double option = 0;
  // values records are 564 bytes long from offset 286612, so values[3] starts at 286612 + 3 × 564
  // = 288304.
  std::memcpy(&option, raw.get() + 286612 + 3 * 564, sizeof option);
  EXPECT_EQ(option, 1.0);
  // extra records are 544 bytes long from offset 521068, and the limited flag is byte 540 of each.
  EXPECT_EQ(raw[521068 + 2 * 544 + 540], 1);
  std::int32_t direction = 0;
  // switches start at offset 0 with 544-byte records and sound_direction at byte 536, so
  // switches[201] has it at 109880.
  std::memcpy(&direction, raw.get() + 201 * 544 + 536, sizeof direction);
  EXPECT_EQ(direction, -1);
  EXPECT_STREQ(reinterpret_cast<const char*>(raw.get() + 520556), "C:\\FSX");
}

// Placement new over 0x5A bytes shows which members the constructor sets: value, limits,
// directions and flags come out zero, while old and text keep the fill.
TEST(BlockLayout, ConstructionKeepsOldAndText) {
  alignas(IntControl) unsigned char int_bytes[sizeof(IntControl)];
  std::memset(int_bytes, 0x5A, sizeof int_bytes);
  auto* i = new (int_bytes) IntControl;
  EXPECT_EQ(i->value, 0);
  EXPECT_EQ(i->previous, 0);
  EXPECT_EQ(i->min, 0);
  EXPECT_EQ(i->max, 0);
  EXPECT_EQ(i->direction, 0);
  EXPECT_EQ(i->sound_direction, 0);
  EXPECT_FALSE(i->limited);
  EXPECT_FALSE(i->wraps);
  // 0x5A5A5A5A is the four fill bytes read as one int32.
  EXPECT_EQ(i->old, 0x5A5A5A5A);
  EXPECT_EQ(i->text[0], 0x5A);

  alignas(DoubleControl) unsigned char double_bytes[sizeof(DoubleControl)];
  std::memset(double_bytes, 0x5A, sizeof double_bytes);
  auto* d = new (double_bytes) DoubleControl;
  EXPECT_EQ(d->value, 0.0);
  EXPECT_EQ(d->max, 0.0);
  EXPECT_FALSE(d->wraps);
  EXPECT_EQ(d->text[511], 0x5A);
}

// The rec:: and shared:: names must resolve through at to the very record of the block, compared
// by address.
TEST(RecordNames, NameTheRecordsOfTheBlock) {
  auto state = std::make_unique<AircraftState>();
  EXPECT_EQ(&at(*state, rec::switches(7)), &state->switches[7]);
  EXPECT_EQ(&at(*state, rec::values(161)), &state->values[161]);
  EXPECT_EQ(&at(*state, rec::extra(2)), &state->extra[2]);
  EXPECT_EQ(&at(*state, rec::sound_requests(121)), &state->sound_requests[121]);
  EXPECT_EQ(&at(*state, shared::lamp_power), &state->conditions[0]);
  EXPECT_EQ(&at(*state, shared::bright_inhibit), &state->values[14]);
}

// One commit case: the committed previous value, the written value and the limit settings, then
// the value, old and direction expected after commit().
struct IntCommitCase {
  const char* what;
  int previous, written;
  bool limited, wraps;
  int min, max;
  int value, old, direction;  // after the commit
};

class IntCommit : public testing::TestWithParam<IntCommitCase> {};

TEST_P(IntCommit, FollowsTheRule) {
  const IntCommitCase& c = GetParam();
  IntControl r;
  // A marker in old that every changing commit must replace with the previous value.
  r.old = 77;
  r.previous = c.previous;
  r.value = c.written;
  r.limited = c.limited;
  r.wraps = c.wraps;
  r.min = c.min;
  r.max = c.max;
  r.commit();
  EXPECT_EQ(r.value, c.value) << c.what;
  // After a commit previous equals the new value, and sound_direction always mirrors direction.
  EXPECT_EQ(r.previous, c.value) << c.what;
  EXPECT_EQ(r.old, c.old) << c.what;
  EXPECT_EQ(r.direction, c.direction) << c.what;
  EXPECT_EQ(r.sound_direction, c.direction) << c.what;
}

// Direction follows the written value against previous, before any clamp or wrap: 3 → 4 against a
// stop at 3 stays at 3 yet records +1, and 2 → 50 with wrapping over 0..9 lands on 0. With min 5
// above max 2, a value of 3 breaks both bounds and becomes 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntCommit,
    testing::Values(
        IntCommitCase{"plain step up", 0, 1, false, false, 0, 0, 1, 0, 1},
        IntCommitCase{"plain step down", 3, -1, false, false, 0, 0, -1, 3, -1},
        IntCommitCase{"unlimited keeps a large value", 0, 1000000, false, false, 0, 1, 1000000, 0,
                      1},
        IntCommitCase{"step against the stop still clicks", 3, 4, true, false, 0, 3, 3, 3, 1},
        IntCommitCase{"wrap below min lands on max", 0, -1, true, true, 0, 9, 9, 0, -1},
        IntCommitCase{"wrap above max lands on min", 9, 10, true, true, 0, 9, 0, 9, 1},
        IntCommitCase{"a big wrap step still lands on the limit", 2, 50, true, true, 0, 9, 0, 2, 1},
        IntCommitCase{"min above max: above max gives max", 4, 7, true, false, 5, 2, 2, 4, 1},
        IntCommitCase{"min above max: both gives max", 4, 3, true, false, 5, 2, 2, 4, -1},
        IntCommitCase{"min above max: only below min gives min", 4, 0, true, false, 5, 2, 5, 4, -1},
        IntCommitCase{"int32 extremes compare without overflow", std::numeric_limits<int>::max(),
                      std::numeric_limits<int>::min(), false, false, 0, 0,
                      std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1}),
    [](const auto& info) { return tarvik::case_name(info.param.what); });

// Writing the value already in previous is a silent commit: nothing moves, not even a value
// outside the limits.
TEST(IntCommitSilence, WritingTheCommittedValueChangesNothing) {
  IntControl r;
  r.value = r.previous = 5;
  r.old = 2;
  r.direction = 7;
  r.sound_direction = 0;
  r.limited = true;
  r.min = 0;
  r.max = 3;  // even out of limits: a silent commit does not clamp
  r.commit();
  EXPECT_EQ(r.value, 5);
  EXPECT_EQ(r.old, 2);
  EXPECT_EQ(r.direction, 7);
  EXPECT_EQ(r.sound_direction, 0);
}

// set(2) then add(1) over a wrapping 0..2 range: 3 wraps to 0, old keeps 2 and direction is +1;
// subtract(1) from 0 then wraps back to 2.
TEST(DoubleOperations, ApplyTheCommitRule) {
  DoubleControl r;
  r.limited = r.wraps = true;
  r.min = 0;
  r.max = 2;
  r.set(2);
  r.add(1);
  EXPECT_EQ(r.value, 0.0);
  EXPECT_EQ(r.previous, 0.0);
  EXPECT_EQ(r.old, 2.0);
  EXPECT_EQ(r.direction, 1);

  r.subtract(1);
  EXPECT_EQ(r.value, 2.0);
  EXPECT_EQ(r.direction, -1);
}

TEST(DoubleOperations, ToggleFlipsTheCommittedValue) {
  struct Case {
    double previous, expected;
  };
  // toggle reads previous: only an exact 0 becomes 1, and any other committed value (0.5, −1, 1)
  // becomes 0.
  for (Case c : {Case{0.0, 1.0}, Case{0.5, 0.0}, Case{-1.0, 0.0}, Case{1.0, 0.0}}) {
    DoubleControl r;
    r.previous = c.previous;
    r.value = 0.0;  // an uncommitted write by someone else does not count
    r.toggle();
    EXPECT_EQ(r.value, c.expected) << c.previous;
  }
}

// limit clamps value alone, leaving previous and direction as they were.
TEST(DoubleOperations, LimitClampsWithoutHistory) {
  DoubleControl r;
  r.limited = true;
  r.min = -1;
  r.max = 1;
  r.value = 5;
  r.previous = 0.25;
  r.limit();
  EXPECT_EQ(r.value, 1.0);
  EXPECT_EQ(r.previous, 0.25);
  EXPECT_EQ(r.direction, 0);
}

// NaN is stored as written and still counts as a step up; infinity is clamped to max like any
// large number.
TEST(DoubleOperations, NonFiniteValuesAreStoredWithoutHarm) {
  DoubleControl r;
  r.limited = true;
  r.min = 0;
  r.max = 10;
  r.set(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(std::isnan(r.previous));
  EXPECT_EQ(r.direction, 1);
  r.set(std::numeric_limits<double>::infinity());
  EXPECT_EQ(r.value, 10.0);
}

}  // namespace
}  // namespace tarvik

namespace tarvik {
namespace {

TEST(RecordFlags, AnyNonZeroByteFromTheBlockMeansSet) {
  // The systems module writes the flag bytes; 0x33 is as good as 1.
  IntControl r;
  // The flags count as set for any non-zero byte, so 0x33 and 0x80 act as true and 10 over max 9
  // wraps to min 0.
  r.limited = 0x33;
  r.wraps = 0x80;
  r.min = 0;
  r.max = 9;
  r.previous = 9;
  r.value = 10;
  r.commit();
  EXPECT_EQ(r.value, 0);
}

}  // namespace
}  // namespace tarvik
