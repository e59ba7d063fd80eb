// Every breaker of both circuit-breaker panels as the host loads, draws and
// clicks them: each box reaches its own record, shows its own text and picture,
// and a right click sets exactly the breaker's row.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "host.h"

namespace tarvik::host {
namespace {

// TARVIK_MODULE_DIR chooses where the built modules are loaded from; without it the current
// directory is used.
std::filesystem::path module_dir() {
  const char* dir = std::getenv("TARVIK_MODULE_DIR");
  return dir != nullptr ? dir : ".";
}

// One panel build: the module to load, its gauge name, the switches index of its breaker 1, and
// the window number its right click toggles.
struct Build {
  const char* module;
  const char* gauge;
  int first_switch;
  UINT32 window;
};
constexpr Build kBuilds[] = {{"tarvik_P8", "p8_1", 127, 10008}, {"tarvik_P9", "p9_1", 163, 10009}};

// Left edges of the nine columns and top edges of the four rows of breaker boxes; 9 × 4 gives the
// 36 breakers.
constexpr int kColumnX[] = {90, 131, 173, 215, 258, 299, 341, 382, 425};
constexpr int kRowY[] = {103, 227, 352, 476};
constexpr int kBreakers = 36;

class BreakerSweep : public ::testing::TestWithParam<Build> {
 protected:
  BreakerSweep() {
    host.module_dir = module_dir();
    host.load(GetParam().module);
  }
  Gauge& panel() { return host.gauge(GetParam().gauge); }
  // Breakers are numbered from 1, so on P8 breaker 1 is switches[127] and breaker 36 is
  // switches[162].
  IntControl& breaker(int k) { return host.block().switches[GetParam().first_switch + k - 1]; }
  // The middle of breaker k's box.
  static PIXPOINT centre(int k) { return {kColumnX[(k - 1) % 9] + 13, kRowY[(k - 1) / 9] + 29}; }
  void reset_breakers() {
    // Each breaker is rebuilt from a default IntControl so that one case's click cannot leak into
    // the next.
    for (int k = 1; k <= kBreakers; ++k) breaker(k) = IntControl{};
  }
  int breakers_at(int value) {
    int count = 0;
    for (int k = 1; k <= kBreakers; ++k) count += breaker(k).value == value ? 1 : 0;
    return count;
  }

  Host host;
};

TEST_P(BreakerSweep, GaugeHeaderAndPictures) {
  const GAUGEHDR& header = panel().header();
  EXPECT_STREQ(header.gauge_name, GetParam().gauge);
  EXPECT_EQ(header.size_x, 530u);
  // Two leading elements come first and then one per breaker, so breaker k's picture is element k
  // + 1.
  ASSERT_EQ(panel().elements().size(), 2u + kBreakers);
  EXPECT_EQ(panel().elements()[0].element->resource_id, 5001u);
  host.block().values[2].value = 2;
  for (int k = 1; k <= kBreakers; ++k) breaker(k).value = k % 2;
  host.frame(panel());
  for (int k = 1; k <= kBreakers; ++k) {
    const DrawnElement& picture = panel().elements()[k + 1];
    // Picture resources step by 8 per breaker: breaker 1 uses 1001 and breaker 2 uses 1009.
    EXPECT_EQ(picture.element->resource_id, static_cast<ID>(993 + 8 * k)) << k;
    EXPECT_EQ(picture.element->position.x, centre(k).x - 13) << k;
    EXPECT_EQ(picture.element->position.y, centre(k).y - 29) << k;
    // With values[2] at 2 and each breaker at k % 2, the expected frame is 4 + k % 2: 5 for odd
    // breakers, 4 for even ones.
    EXPECT_EQ(picture.value, 4 + k % 2) << k;
  }
}

TEST_P(BreakerSweep, LeftClickFlipsOnlyItsOwnBreaker) {
  for (int k = 1; k <= kBreakers; ++k) {
    reset_breakers();
    ASSERT_EQ(host.mouse(panel(), centre(k), MOUSE_LEFTSINGLE), 1) << k;
    EXPECT_EQ(breaker(k).value, 1) << k;
    // Counting every breaker at 1 proves that the click set no other breaker.
    EXPECT_EQ(breakers_at(1), 1) << k;
  }
  // A left click on a breaker must not open or close any window.
  EXPECT_TRUE(host.take_window_calls().empty());
}

TEST_P(BreakerSweep, RightClickSetsExactlyItsRow) {
  for (int k = 1; k <= kBreakers; ++k) {
    reset_breakers();
    ASSERT_EQ(host.mouse(panel(), centre(k), MOUSE_RIGHTSINGLE), 1) << k;
    // Breakers 1 to 9 form row 0, 10 to 18 row 1, and so on; a right click on breaker 12 must set
    // exactly breakers 10 to 18.
    const int row = (k - 1) / 9;
    for (int other = 1; other <= kBreakers; ++other) {
      EXPECT_EQ(breaker(other).value, (other - 1) / 9 == row ? 1 : 0) << k << " " << other;
    }
  }
  EXPECT_TRUE(host.take_window_calls().empty());
}

TEST_P(BreakerSweep, EachBreakerShowsItsOwnText) {
  for (int k = 1; k <= kBreakers; ++k) {
    // snprintf cuts each text to the size of the breaker's text record.
    std::snprintf(breaker(k).text, sizeof breaker(k).text, "breaker %d", k);
  }
  for (int k = 1; k <= kBreakers; ++k) {
    EXPECT_EQ(host.tooltip(panel(), centre(k)), "breaker " + std::to_string(k));
  }
}

TEST_P(BreakerSweep, RightClickBesideTheBreakersTogglesOnlyItsWindow) {
  const std::string toggle = "toggle " + std::to_string(GetParam().window);
  // Points outside every box: two corners of the panel and spots just left of, right of, above and
  // below breaker 1's box.
  for (PIXPOINT beside : {PIXPOINT{0, 0}, PIXPOINT{89, 132}, PIXPOINT{116, 132}, PIXPOINT{103, 102},
                          PIXPOINT{103, 161}, PIXPOINT{529, 594}}) {
    host.mouse(panel(), beside, MOUSE_RIGHTSINGLE);
    EXPECT_EQ(host.take_window_calls(), CallLog{toggle}) << beside.x << "," << beside.y;
    // The same points must ignore a left click, so after the loop every breaker is still 0.
    EXPECT_EQ(host.mouse(panel(), beside, MOUSE_LEFTSINGLE), 0);
  }
  EXPECT_EQ(breakers_at(0), kBreakers);
}

INSTANTIATE_TEST_SUITE_P(BothPanels, BreakerSweep, ::testing::ValuesIn(kBuilds),
                         [](const auto& info) { return std::string(info.param.gauge); });

}  // namespace
}  // namespace tarvik::host
