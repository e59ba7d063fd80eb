// The annunciator lamp rule: power, signal, test buttons by family, the dimmer,
// the bright rule at lighting 0, and the commit of the shown state.
#include "lamp.h"

#include <cmath>
#include <limits>
#include <string>

#include "fixture.h"

namespace tarvik::testing {
namespace {

// One lamp of each family, on signals that the views test with that family.
struct LampUnderTest {
  const char* name;
  PELEMENT_CALLBACK callback;
  IntRecord signal, shown;
};
const LampUnderTest kA{"A", lamp<rec::lamp_signal(0), rec::lamp_shown(0), lamp_family::A>,
                       rec::lamp_signal(0), rec::lamp_shown(0)};
const LampUnderTest kB{"B", lamp<rec::tbl_signal(21), rec::tbl_shown(21), lamp_family::B>,
                       rec::tbl_signal(21), rec::tbl_shown(21)};
const LampUnderTest kBPrime{"B'",
                            lamp<rec::lamp_signal(15), rec::lamp_shown(15), lamp_family::B_prime>,
                            rec::lamp_signal(15), rec::lamp_shown(15)};
const LampUnderTest kC{"C", lamp<rec::lamp2_signal(0), rec::lamp2_shown(0), lamp_family::C>,
                       rec::lamp2_signal(0), rec::lamp2_shown(0)};
const LampUnderTest kD{"D", lamp<rec::lamp_signal(33), rec::lamp_shown(33), lamp_family::D>,
                       rec::lamp_signal(33), rec::lamp_shown(33)};
const LampUnderTest kE{"E", lamp<rec::lamp_signal(47), rec::lamp_shown(47), lamp_family::E>,
                       rec::lamp_signal(47), rec::lamp_shown(47)};

constexpr int kNoButton = -1;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct LampCase {
  const LampUnderTest& lamp;
  int signal;
  int lamp_power, alternate_power;  // conditions[0], conditions[1]
  int test_button;                  // index into buttons, pressed
  int test_power;                   // switches[131]
  int dimmer;                       // switches[7]
  double lighting, inhibit;
  int state;
  double frame;
  bool bright;
};

class LampTest : public KindsTest {
 protected:
  void run(const LampCase& c) {
    *block = AircraftState();
    at(*block, c.lamp.signal).value = c.signal;
    block->conditions[0].value = c.lamp_power;
    block->conditions[1].value = c.alternate_power;
    if (c.test_button != kNoButton) block->buttons[c.test_button].value = 1;
    block->switches[131].value = c.test_power;
    block->switches[7].value = c.dimmer;
    set_lighting(c.lighting);
    set_bright_inhibit(c.inhibit);
    element.image_flags = 0x3;
    const std::string what = std::string("family ") + c.lamp.name + " signal " +
                             std::to_string(c.signal) + " button " + std::to_string(c.test_button) +
                             " lighting " + describe(c.lighting);

    const double frame = draw(c.lamp.callback);
    if (std::isnan(c.frame)) {
      EXPECT_TRUE(std::isnan(frame)) << what;
    } else {
      EXPECT_EQ(frame, c.frame) << what;
    }
    EXPECT_EQ(at(*block, c.lamp.shown).value, c.state) << what;
    EXPECT_EQ((element.image_flags & IMAGE_USE_BRIGHT) != 0, c.bright) << what;
    EXPECT_EQ(element.image_flags & IMAGE_HIDDEN, 0u) << what;
  }
};

TEST_F(LampTest, PowerSignalAndDimmer) {
  const LampCase cases[] = {
      // lamp, S, c0, c1, button, test power, dimmer, lighting, inhibit -> state, frame, bright
      {kA, 1, 0, 0, 9, 1, 0, 2, 0, 0, 6, true},   // no lamp power: dark whatever else
      {kB, 1, 0, 1, 11, 1, 0, 2, 0, 0, 6, true},  // conditions[1] powers only B'
      {kB, 1, 1, 0, kNoButton, 0, 0, 2, 0, 1, 7, true},
      {kB, 1, 1, 0, kNoButton, 0, 0, 2, 1.0, 1, 7, false},  // bright as the lighting rule leaves it
      {kB, 1, 1, 0, kNoButton, 0, 1, 1, 0, 2, 5, true},
      {kB, 1, 1, 0, kNoButton, 0, -1, 1, 0, 0, 3, true},   // dimmer -1: dark
      {kB, 1, 1, 0, kNoButton, 0, -1, 0, 0, 0, 0, false},  // ... and not forced bright
      {kB, 1, 1, 0, kNoButton, 0, 1, 0, 1.0, 2, 2, true},  // lit glows at lighting 0
      {kB, 1, 1, 0, kNoButton, 0, 0, 0, 0, 1, 1, true},
      {kB, 0, 1, 0, kNoButton, 1, 0, 0, 0, 0, 0, false},
      {kB, 1, 1, 0, kNoButton, 0, 0, 1.5, 0, 1, 5.5, true},
      {kB, 1, 1, 0, kNoButton, 0, 0, 0.5, 0, 1, 2.5, false},  // not exactly 0: not forced
      {kB, 1, 1, 0, kNoButton, 0, 2, 1, 0, 3, 6, true},  // dimmer above 1 runs into the next set
      {kB, 1, 1, 0, kNoButton, 0, 0, kNaN, 0, 1, kNaN, false},
      {kBPrime, 1, 0, 1, kNoButton, 0, 0, 1, 0, 1, 4, true},
      {kBPrime, 1, 1, 0, kNoButton, 0, 0, 1, 0, 1, 4, true},
      {kBPrime, 1, 0, 0, kNoButton, 0, 0, 1, 0, 0, 3, true},
  };
  for (const LampCase& c : cases) run(c);
}

TEST_F(LampTest, TestButtonsLightOnlyTheirOwnFamilyAndOnlyWithTestPower) {
  const LampCase cases[] = {
      // lamp, S, c0, c1, button, test power, dimmer, lighting, inhibit -> state, frame, bright
      {kB, 0, 1, 0, 11, 0, 0, 1, 0, 0, 3, true},  // pressed without test power
      {kB, 0, 1, 0, 11, 1, 0, 1, 0, 1, 4, true},      {kB, 0, 1, 0, 11, 1, 1, 1, 0, 2, 5, true},
      {kB, 0, 1, 0, 20, 1, 0, 1, 0, 1, 4, true},      {kB, 0, 1, 0, 9, 1, 0, 1, 0, 0, 3, true},
      {kB, 0, 0, 0, 11, 1, 0, 1, 0, 0, 3, true},  // test power alone is not lamp power
      {kB, 1, 1, 0, 11, 0, 0, 1, 0, 1, 4, true},  // the signal still lights it
      {kBPrime, 0, 0, 1, 20, 1, 0, 1, 0, 1, 4, true}, {kA, 0, 1, 0, 9, 1, 0, 1, 0, 1, 4, true},
      {kA, 0, 1, 0, 11, 1, 0, 1, 0, 0, 3, true},      {kA, 0, 1, 0, 20, 1, 0, 1, 0, 0, 3, true},
      {kC, 0, 1, 0, 10, 1, 0, 1, 0, 1, 4, true},      {kC, 0, 1, 0, 9, 1, 0, 1, 0, 0, 3, true},
      {kD, 0, 1, 0, 32, 1, 0, 1, 0, 1, 4, true},      {kD, 0, 1, 0, 11, 1, 0, 1, 0, 0, 3, true},
      {kE, 0, 1, 0, 52, 1, 0, 1, 0, 1, 4, true},      {kE, 0, 1, 0, 32, 1, 0, 1, 0, 0, 3, true},
      {kE, 0, 1, 0, 52, 1, 0, 0, 1.0, 1, 1, true},
  };
  for (const LampCase& c : cases) run(c);
}

TEST_F(LampTest, ShownStateIsCommittedOnlyWhenItChanges) {
  block->conditions[0].value = 1;
  block->tbl_signal[21].value = 1;
  set_lighting(1);
  IntControl& shown = block->tbl_shown[21];

  draw(kB.callback);
  EXPECT_EQ(shown.value, 1);
  EXPECT_EQ(shown.previous, 1);
  EXPECT_EQ(shown.sound_direction, 1);

  shown.sound_direction = 0;
  draw(kB.callback);  // same state again: silent
  EXPECT_EQ(shown.sound_direction, 0);
  EXPECT_EQ(shown.old, 0);

  block->tbl_signal[21].value = 0;
  draw(kB.callback);
  EXPECT_EQ(shown.value, 0);
  EXPECT_EQ(shown.direction, -1);
  EXPECT_EQ(shown.old, 1);
}

TEST_F(LampTest, DimmerAtTheInt32LimitDoesNotOverflow) {
  block->conditions[0].value = 1;
  block->lamp_signal[0].value = 1;
  block->switches[7].value = std::numeric_limits<std::int32_t>::max();
  set_lighting(0);
  const double frame = draw(kA.callback);
  EXPECT_EQ(block->lamp_shown[0].value, std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(frame, static_cast<double>(std::numeric_limits<std::int32_t>::min()));
}

TEST_F(LampTest, APictureWithOtherFramesPerLevel) {
  block->conditions[0].value = 1;
  block->lamp_signal[5].value = 1;
  set_lighting(2);
  EXPECT_EQ(draw(lamp<rec::lamp_signal(5), rec::lamp_shown(5), lamp_family::A, 2>), 5);
}

}  // namespace
}  // namespace tarvik::testing
