// Block values from outside that no script can write, NaN and infinities, and
// the ends of the int32 range, in the pop-up instruments' formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "popup_instruments.h"

namespace tarvik::main_view {
namespace {

// The non-finite values and the int32 ends below cannot come from a script; they probe how each
// formula behaves at those edges.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

class PopupValues : public ::testing::Test {
 protected:
  // SetUp points the shared aircraft_state at this fixture's block so the callbacks read it, and
  // TearDown clears it so no later test reads a freed block.
  void SetUp() override { aircraft_state = state.get(); }
  void TearDown() override { aircraft_state = nullptr; }
  // Calls an element callback the way the host does, with the fixture's zeroed element header, and
  // returns the number it produces.
  double draw(PELEMENT_CALLBACK callback) { return callback(&element); }

  std::unique_ptr<AircraftState> state = std::make_unique<AircraftState>();
  ELEMENT_HEADER element{};
};

TEST(RmiSourceLabel, EveryPositionOnBothFaces) {
  struct Case {
    std::int32_t position;
    int international;
    int russian;
  };
  // Only positions 0 and 3 differ by face (0 gives 0 or 2, 3 gives 1 or 3). Positions 1 and 2 give
  // 4 and 5 on both faces, and anything outside 0 to 3, including the int32 ends, gives -1.
  for (const Case& c : {Case{0, 0, 2}, Case{1, 4, 4}, Case{2, 5, 5}, Case{3, 1, 3}, Case{4, -1, -1},
                        Case{-1, -1, -1}, Case{kMax, -1, -1}, Case{kMin, -1, -1}}) {
    EXPECT_EQ(rmi_source_label(c.position, true), c.international) << c.position;
    EXPECT_EQ(rmi_source_label(c.position, false), c.russian) << c.position;
  }
}

TEST(RmiKnobPicture, FourPositionsAndNothingElse) {
  struct Case {
    std::int32_t position;
    int picture;
  };
  for (const Case& c : {Case{0, 3}, Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, -1}, Case{-1, -1},
                        Case{kMax, -1}, Case{kMin, -1}}) {
    EXPECT_EQ(rmi_knob_picture(c.position), c.picture) << c.position;
  }
}

TEST_F(PopupValues, LabelFaceOfAnUnreadableOptionIsRussian) {
  state->values[2].value = 1;
  state->selectors[0].value = 0;
  // With values[3] NaN, an infinity or a fraction whose magnitude is below 1, the label image is
  // 8; a huge finite 1e300 instead gives 6.
  for (double option : {kNaN, kInf, -kInf, 0.9, -0.9}) {
    state->values[3].value = option;
    EXPECT_EQ(draw(rmi_source_label_img<rec::selectors(0)>), 8) << option;
  }
  state->values[3].value = 1e300;
  EXPECT_EQ(draw(rmi_source_label_img<rec::selectors(0)>), 6);
}

TEST_F(PopupValues, DeviationBarOfUnreadableReadings) {
  struct Case {
    double reading;
    double bar;
  };
  // NaN, the infinities and -0.9 all give a bar of 0. Readings just past the int32 ends come out
  // doubled without wrapping: 2147483647.5 gives 4294967294, twice 2147483647, and -2147483649
  // gives twice -2147483648.
  for (const Case& c : {Case{kNaN, 0}, Case{kInf, 0}, Case{-kInf, 0}, Case{-0.9, 0},
                        Case{2147483647.5, 4294967294.0}, Case{-2147483649.0, -4294967296.0}}) {
    state->readings[62].value = c.reading;
    EXPECT_EQ(deviation_bar<rec::readings(62)>(*state), c.bar) << c.reading;
  }
}

}  // namespace
}  // namespace tarvik::main_view
