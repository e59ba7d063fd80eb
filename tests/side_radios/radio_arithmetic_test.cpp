// The NAV receivers' digit arithmetic, the transponder's BCD code and block
// values that no host script can write (NaN, infinities, the int32 range's
// ends) in the radios' callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>

#include "dme.h"
#include "module.h"
#include "nav_receivers.h"
#include "transponder.h"

// The test program is not a module; the frame still names a Linkage. No host
// is bound, so the transponder levers send nothing.
TARVIK_MODULE_LINKAGE(nullptr)

namespace tarvik::side_walls {
namespace {

// The int32 ends are used as drum and counter values so the cases below can check that stepping
// past them wraps into range instead of overflowing.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// 108.35 as drums.
constexpr FrequencyDigits mhz(int hundreds, int tens, int units, int tenths, int hundredths) {
  // Fields are filled in declaration order, so mhz(1, 0, 8, 3, 5) is the five drums of 108.35; the
  // tests compare whole FrequencyDigits with EXPECT_EQ.
  return {hundreds, tens, units, tenths, hundredths};
}

// One 50 kHz notch moves only the tenths and hundredths pair, which wraps inside 0.00 to 0.95:
// 108.00 down gives 108.95 and 108.95 up gives 108.00. In every case the MHz drums are the same
// before and after.
TEST(Step50kHz, StaysOnTheGridAndNeverTouchesTheMHz) {
  struct Case {
    FrequencyDigits from;
    int delta;
    FrequencyDigits to;
  };
  for (const Case& c : {
           Case{mhz(1, 0, 8, 0, 0), -1, mhz(1, 0, 8, 9, 5)},
           Case{mhz(1, 0, 8, 9, 5), +1, mhz(1, 0, 8, 0, 0)},
           Case{mhz(1, 1, 7, 9, 5), +1, mhz(1, 1, 7, 0, 0)},
           Case{mhz(1, 1, 6, 9, 5), +1, mhz(1, 1, 6, 0, 0)},
           Case{mhz(1, 1, 2, 5, 0), -1, mhz(1, 1, 2, 4, 5)},
           Case{mhz(1, 1, 2, 4, 5), -1, mhz(1, 1, 2, 4, 0)},
           Case{mhz(1, 1, 2, 4, 0), +1, mhz(1, 1, 2, 4, 5)},
           Case{mhz(1, 1, 2, 4, 5), +1, mhz(1, 1, 2, 5, 0)},
           // A hundredths drum off the grid counts as 0.
           Case{mhz(1, 1, 2, 4, 3), +1, mhz(1, 1, 2, 4, 5)},
           // Drums out of range end in range, without overflow.
           Case{mhz(0, 0, 0, kMin, 0), -1, mhz(0, 0, 0, 9, 5)},
           Case{mhz(0, 0, 0, kMax, 5), +1, mhz(0, 0, 0, 0, 0)},
       }) {
    // Only the tenths and hundredths are streamed to label a failure, since no case changes the
    // MHz drums.
    EXPECT_EQ(step_50khz(c.from, c.delta), c.to)
        << c.from.tenths << c.from.hundredths << " by " << c.delta;
  }
}

// The MHz drums cycle over 108 to 117 and wrap at both ends: 108 down gives 117 and 117 up gives
// 108. Inside the range the tens carry and borrow, so 109 up gives 110 and 110 down gives 109. The
// decimal drums are copied unchanged.
TEST(Step1MHz, Wraps108And117AndKeepsTheDecimals) {
  struct Case {
    FrequencyDigits from;
    int delta;
    FrequencyDigits to;
  };
  for (const Case& c : {
           Case{mhz(1, 0, 8, 3, 5), -1, mhz(1, 1, 7, 3, 5)},
           Case{mhz(1, 1, 7, 8, 0), +1, mhz(1, 0, 8, 8, 0)},
           Case{mhz(1, 1, 0, 5, 0), -1, mhz(1, 0, 9, 5, 0)},
           Case{mhz(1, 0, 9, 5, 0), +1, mhz(1, 1, 0, 5, 0)},
           Case{mhz(1, 1, 5, 0, 0), -1, mhz(1, 1, 4, 0, 0)},
           Case{mhz(1, 1, 5, 0, 0), +1, mhz(1, 1, 6, 0, 0)},
           // Whatever the hundreds held, a 1 MHz step leaves 1 there.
           Case{mhz(0, 0, 5, 0, 0), -1, mhz(1, 0, 4, 0, 0)},
           Case{mhz(7, 1, 7, 0, 0), +1, mhz(1, 1, 8, 0, 0)},
           Case{mhz(1, 1, kMin, 0, 0), -1, mhz(1, 0, 9, 0, 0)},
           Case{mhz(1, 0, kMax, 0, 0), +1, mhz(1, 1, 0, 0, 0)},
       }) {
    // Streams the three MHz drums of the starting value with the step direction.
    EXPECT_EQ(step_1mhz(c.from, c.delta), c.to)
        << c.from.hundreds << c.from.tens << c.from.units << " by " << c.delta;
  }
}

// Ten steps in either direction from 108 must come back to 108 after ten distinct values, the
// smallest 108 and the largest 117. This shows the cycle has no gap and no repeat.
TEST(Step1MHz, VisitsEveryMHzFrom108To117) {
  for (int delta : {-1, +1}) {
    std::set<int> seen;
    FrequencyDigits f = mhz(1, 0, 8, 0, 0);
    for (int i = 0; i < 10; ++i) {
      // Reads the MHz drums as a number: mhz(1, 0, 8, ...) gives 108.
      seen.insert(100 * f.hundreds + 10 * f.tens + f.units);
      f = step_1mhz(f, delta);
    }
    // After exactly ten steps the cycle is closed.
    EXPECT_EQ(f, mhz(1, 0, 8, 0, 0)) << delta;
    EXPECT_EQ(seen.size(), 10u) << delta;
    EXPECT_EQ(*seen.begin(), 108);
    EXPECT_EQ(*seen.rbegin(), 117);
  }
}

// Reads the three course drums as degrees, e.g. {3, 5, 9} gives 359. There is no range check, so
// drums out of range give a result out of range.
int course_of(const CourseDigits& c) { return 100 * c.hundreds + 10 * c.tens + c.units; }

// zero_start picks the range: true for 000 to 359, false for 001 to 360. In the first range 0 down
// wraps to 359. In the second range 1 down wraps to 360 and 360 up wraps to 1. Carries and borrows
// cross the tens and hundreds, as in 209 up to 210 and 100 down to 99.
TEST(CourseUnitStep, BorrowsCarriesAndWrapsAtTheRangesEnds) {
  struct Case {
    int from;
    int delta;
    bool zero_start;
    int to;
  };
  for (const Case& c : {
           Case{0, -1, true, 359},
           Case{359, +1, true, 0},
           Case{1, -1, false, 360},
           Case{360, +1, false, 1},
           Case{359, +1, false, 360},
           Case{1, -1, true, 0},
           Case{100, -1, true, 99},
           Case{99, +1, true, 100},
           Case{299, +1, false, 300},
           Case{300, -1, false, 299},
           Case{10, -1, true, 9},
           Case{209, +1, true, 210},
       }) {
    // Splits a course into its drums: 359 becomes {359 / 100, 359 / 10 % 10, 359 % 10} = {3, 5,
    // 9}.
    const CourseDigits from{c.from / 100, c.from / 10 % 10, c.from % 10};
    EXPECT_EQ(course_of(course_unit_step(from, c.delta, c.zero_start)), c.to)
        << c.from << " by " << c.delta << (c.zero_start ? " from 000" : " from 001");
  }
}

// For both ranges and both directions, 360 unit steps from the range's lowest course must return
// to it. On the way they visit 360 distinct courses, each one inside the range.
TEST(CourseUnitStep, GoesRoundEachRangeThroughEveryCourse) {
  for (bool zero_start : {true, false}) {
    for (int delta : {-1, +1}) {
      // The lowest course of each range: 000 or 001.
      const CourseDigits start = zero_start ? CourseDigits{0, 0, 0} : CourseDigits{0, 0, 1};
      std::set<int> seen;
      CourseDigits c = start;
      for (int i = 0; i < 360; ++i) {
        const int course = course_of(c);
        EXPECT_GE(course, zero_start ? 0 : 1);
        EXPECT_LE(course, zero_start ? 359 : 360);
        seen.insert(course);
        c = course_unit_step(c, delta, zero_start);
      }
      EXPECT_EQ(c, start) << zero_start << delta;
      EXPECT_EQ(seen.size(), 360u) << zero_start << delta;
    }
  }
}

// All drums at kMax stepped up in the 000 range give 000, and all at kMin stepped down give {3, 9,
// 9}. {2, 4, kMax} stepped up in the 001 range gives 250, so the units carry into the tens as a 9
// would.
TEST(CourseUnitStep, DrumsOutOfRangeStepWithoutOverflow) {
  EXPECT_EQ(course_unit_step({kMax, kMax, kMax}, +1, true), (CourseDigits{0, 0, 0}));
  EXPECT_EQ(course_unit_step({kMin, kMin, kMin}, -1, true), (CourseDigits{3, 9, 9}));
  EXPECT_EQ(course_unit_step({2, 4, kMax}, +1, false), (CourseDigits{2, 5, 0}));
}

// rebase_digits reads n's digits in base b and writes the same digits in base c. 7700 in base 10
// has digits 7, 7, 0, 0, which in base 16 are 0x7700. 5 in base 2 has digits 1, 0, 1, which read
// in base 10 give 101.
TEST(RebaseDigits, DecimalCodesBecomeBcd) {
  struct Case {
    std::uint32_t n, b, c, result;
  };
  for (const Case& c : {
           Case{7700, 10, 16, 0x7700},
           Case{1200, 10, 16, 0x1200},
           Case{7, 10, 16, 7},
           Case{0, 10, 16, 0},
           Case{7777, 10, 16, 0x7777},
           Case{9999, 10, 16, 0x9999},
           Case{1000, 10, 16, 0x1000},
           Case{0x7700, 16, 10, 7700},
           Case{5, 2, 10, 101},
           // Beyond eight decimal digits the result wraps modulo 2^32.
           Case{4294967295u, 10, 16, 0x94967295u},
       }) {
    // In the last case 4294967295 has ten decimal digits, so its leading 4 and 2 land above bit 31
    // and drop, leaving 0x94967295.
    EXPECT_EQ(rebase_digits(c.n, c.b, c.c), c.result) << c.n << " " << c.b << " " << c.c;
  }
}

TEST(RebaseDigits, BasesWithoutDigitsReturnTheNumber) {
  // Base 0 would divide by zero and base 1 would never end.
  EXPECT_EQ(rebase_digits(1234, 0, 16), 1234u);
  // A base of 0 or 1 returns n unchanged, including n of 0.
  EXPECT_EQ(rebase_digits(1234, 1, 16), 1234u);
  EXPECT_EQ(rebase_digits(0, 1, 16), 0u);
  // The static_assert requires rebase_digits to work in a constant expression, so a BCD code can
  // be computed at compile time.
  static_assert(rebase_digits(7700, 10, 16) == 0x7700);
}

// The radio callbacks take no state argument, so each test points the global aircraft_state at its
// own fresh AircraftState. TearDown clears the pointer before the unique_ptr destroys the state,
// so no later code sees a dangling pointer.
class RadioBlock : public ::testing::Test {
 protected:
  void SetUp() override { aircraft_state = state.get(); }
  void TearDown() override { aircraft_state = nullptr; }

  std::unique_ptr<AircraftState> state = std::make_unique<AircraftState>();
  // A zero-filled header passed to the picture callbacks, which write image_flags into it.
  ELEMENT_HEADER element{};
};

// The code is thousands times 1000 plus hundreds times 100 plus tens times 10 plus units,
// truncated: 7, 7, 0, 0.9 gives 7700.9 and so 7700. The cases also fix what odd inputs give: NaN
// and infinity give 0, 1e300 gives 2147483647, and -1 gives 0xFFFFFFFF, which is -1 read as
// unsigned.
TEST_F(RadioBlock, TransponderCodeIsTheTruncatedWeightedSum) {
  struct Case {
    double thousands, hundreds, tens, units;
    std::uint32_t code;
  };
  for (const Case& c : {
           Case{7, 7, 0, 0, 7700},
           Case{1, 2, 0, 0, 1200},
           Case{0, 0, 0, 0, 0},
           Case{7, 7, 0, 0.9, 7700},
           Case{kNaN, 1, 2, 3, 0},
           Case{kInf, 0, 0, 0, 0},
           Case{1e300, 0, 0, 0, 2147483647u},
           Case{0, 0, 0, -1, 0xFFFFFFFFu},
       }) {
    // Only the value fields of the four digit records feed the code.
    at(*state, xpdr_digit_1000).value = c.thousands;
    at(*state, xpdr_digit_100).value = c.hundreds;
    at(*state, xpdr_digit_10).value = c.tens;
    at(*state, xpdr_digit_1).value = c.units;
    EXPECT_EQ(transponder_code(*state), c.code) << c.thousands << c.hundreds << c.tens << c.units;
  }
}

// Every NAV1 drum is set to a non-finite, huge or fractional value. Each knob is then clicked left
// and right, and afterwards every drum must hold a finite whole number.
TEST_F(RadioBlock, KnobsReadDrumsThatHoldNoWholeNumber) {
  const DoubleRecord drums[] = {nav1_receiver.freq_100,  nav1_receiver.freq_10,
                                nav1_receiver.freq_1,    nav1_receiver.freq_0_1,
                                nav1_receiver.freq_0_01, nav1_receiver.course_100,
                                nav1_receiver.course_10, nav1_receiver.course_1};
  for (double odd : {kNaN, kInf, -kInf, 1e300, -1e300, 4.7}) {
    for (DoubleRecord r : drums) {
      // Previous is set as well as value, so neither field of the record holds a whole number
      // before the knobs act.
      at(*state, r).value = at(*state, r).previous = odd;
    }
    for (PMOUSE_FUNCTION knob : {nav1::mhz_knob_down, nav1::mhz_knob_up, nav1::khz_knob_down,
                                 nav1::khz_knob_up, nav1::course_knob_down, nav1::course_knob_up}) {
      knob(nullptr, MOUSE_LEFTSINGLE);
      knob(nullptr, MOUSE_RIGHTSINGLE);
    }
    // Every drum now holds a whole number; the MHz step put 1 in the hundreds
    // and the 50 kHz steps left the hundredths on the grid.
    for (DoubleRecord r : drums) {
      const double v = at(*state, r).value;
      EXPECT_TRUE(std::isfinite(v) && v == std::trunc(v)) << odd << " gave " << v;
    }
    EXPECT_EQ(at(*state, nav1_receiver.freq_100).value, 1) << odd;
    const double hundredths = at(*state, nav1_receiver.freq_0_01).value;
    EXPECT_TRUE(hundredths == 0 || hundredths == 5) << odd;
  }
}

// Counters set to an int32 end are stepped past it. The MHz counter at kMax stepped up must give
// kMin. The course counter at kMin, right-clicked down, must give kMax - 9, so that click steps by
// 10 and wraps modulo 2^32.
TEST_F(RadioBlock, CountersAtTheInt32EndsWrapInsteadOfOverflowing) {
  at(*state, nav2_receiver.mhz_counter).value = at(*state, nav2_receiver.mhz_counter).previous =
      kMax;
  at(*state, nav2_receiver.course_counter).value =
      at(*state, nav2_receiver.course_counter).previous = kMin;
  nav2::mhz_knob_up(nullptr, MOUSE_LEFTSINGLE);
  nav2::course_knob_down(nullptr, MOUSE_RIGHTSINGLE);
  EXPECT_EQ(at(*state, nav2_receiver.mhz_counter).value, kMin);
  EXPECT_EQ(at(*state, nav2_receiver.course_counter).value, kMax - 9);

  // The same wrap is required of stp_So72_4 when xpdr_lever_4_up advances it from kMax.
  at(*state, stp_So72_4).value = at(*state, stp_So72_4).previous = kMax;
  xpdr_lever_4_up(nullptr, MOUSE_LEFTSINGLE);
  EXPECT_EQ(at(*state, stp_So72_4).value, kMin);
}

TEST_F(RadioBlock, PicturesOfOddValuesDrawNothingOrAFrame) {
  // DME digits and dashes of NaN show nothing; the display stays self-lit.
  at(*state, dme1_indicator.digit_1).value = kNaN;
  at(*state, dme1_indicator.dash_1).value = kNaN;
  EXPECT_EQ(dme1::digit_1_img(&element), -1);
  EXPECT_EQ(dme1::dash_1_img(&element), -1);
  EXPECT_NE(element.image_flags & IMAGE_USE_BRIGHT, 0u);

  // A pop-up knob's counter at the int32 ends: position 0 above 9, else itself.
  at(*state, shared::lighting_level).value = 1;
  at(*state, nav1_receiver.course_counter).value = kMax;
  // With lighting_level at 1 both results carry an offset of 10. The kMax counter maps to position
  // 0 and gives 10, while the kMin counter is kept as it is and gives 10 + kMin.
  EXPECT_EQ(nav1::popup_course_knob_img(&element), 10);
  at(*state, nav1_receiver.course_counter).value = kMin;
  EXPECT_EQ(nav1::popup_course_knob_img(&element), 10.0 + kMin);
}

}  // namespace
}  // namespace tarvik::side_walls
