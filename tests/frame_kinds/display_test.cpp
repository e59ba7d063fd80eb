// The display helpers and element kinds: which lighting variant shows, the
// bright flag, picture frames, and values from outside that are not numbers.
#include <cmath>
#include <cstring>
#include <limits>

#include "fixture.h"
#include "gauge_table.h"
#include "kinds.h"

namespace tarvik::testing {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// These read single image-flag bits so tests can check brightness and hiding apart from the other
// flags.
bool bright(const ELEMENT_HEADER& e) { return (e.image_flags & IMAGE_USE_BRIGHT) != 0; }
bool hidden(const ELEMENT_HEADER& e) { return (e.image_flags & IMAGE_HIDDEN) != 0; }

TEST(Conversions, TruncationCountsNonFiniteAsZeroAndStopsAtTheInt32Limits) {
  struct Case {
    double in;
    std::int32_t out;
  };
  // truncate_to_int rounds toward zero (−1.9 gives −1, −0.5 gives 0), maps NaN and both infinities
  // to 0, and saturates outside the int32 range, so 2147483647.9 gives INT32_MAX and −1e300 gives
  // INT32_MIN.
  const Case cases[] = {{0.0, 0},
                        {1.5, 1},
                        {2.9999, 2},
                        {-1.9, -1},
                        {-0.5, 0},
                        {kNaN, 0},
                        {kInf, 0},
                        {-kInf, 0},
                        {1e300, kIntMax},
                        {-1e300, kIntMin},
                        {2147483647.9, kIntMax},
                        {-2147483648.5, kIntMin},
                        {2147483646.0, 2147483646}};
  for (const Case& c : cases) EXPECT_EQ(truncate_to_int(c.in), c.out) << describe(c.in);
}

TEST(Conversions, IntegerStepsWrapAtTheInt32Limits) {
  // wrapping_add wraps around in two's complement: INT32_MAX + 1 gives INT32_MIN, and INT32_MIN −
  // 1 gives INT32_MAX.
  EXPECT_EQ(wrapping_add(kIntMax, 1), kIntMin);
  EXPECT_EQ(wrapping_add(kIntMin, -1), kIntMax);
  EXPECT_EQ(wrapping_add(41, 1), 42);
  EXPECT_EQ(wrapping_add(-3, -1), -4);
}

// The bright rule, seen through every background's lit picture.
TEST_F(KindsTest, BrightWheneverTheLightsAreOnUnlessInhibitedByExactlyOne) {
  struct Case {
    double lighting, inhibit;
    bool bright;
  };
  // Bright when the lighting level truncates to non-zero, unless the inhibit is exactly 1.0: 0.5
  // and −0.5 truncate to 0 and stay dark, −1 and ±1e300 are bright, NaN and the infinities
  // truncate to 0, and an inhibit of 0.999999, 1.000001 or NaN does not inhibit.
  const Case cases[] = {{0, 0, false},       {1, 0, true},        {1.5, 0, true},
                        {3, 0, true},        {3, 1.0, false},     {1, 1.0, false},
                        {1, 0.999999, true}, {1, 1.000001, true}, {1, kNaN, true},
                        {0, 1.0, false},     {0.5, 0, false},     {-0.5, 0, false},
                        {-1, 0, true},       {kNaN, 0, false},    {kInf, 0, false},
                        {-kInf, 0, false},   {1e300, 0, true},    {-1e300, 0, true}};
  for (const Case& c : cases) {
    set_lighting(c.lighting);
    set_bright_inhibit(c.inhibit);
    // Starting with the bright bit both clear and set shows that the callback writes the bit
    // either way, not only sets it.
    for (FLAGS32 before : {FLAGS32{0x3}, FLAGS32{0x3 | IMAGE_USE_BRIGHT}}) {
      element.image_flags = before;
      const double frame = draw(lit_background_cb);
      EXPECT_EQ(bright(element), c.bright)
          << "lighting " << describe(c.lighting) << " inhibit " << describe(c.inhibit);
      // Only the bright bit may change; the other flag bits, here 0x3, must stay.
      EXPECT_EQ(element.image_flags & ~IMAGE_USE_BRIGHT, FLAGS32{0x3});
      if (std::isnan(c.lighting)) {
        EXPECT_TRUE(std::isnan(frame));
      } else {
        // The callback returns the lighting value itself, so a NaN level comes back as NaN.
        EXPECT_EQ(frame, c.lighting);
      }
    }
  }
}

TEST_F(KindsTest, ShowIfEqualComparesExactly) {
  struct Case {
    int k;
    double v;
    bool shown;
  };
  // Exact comparison: 1.5 and 1.9999 match neither 1 nor 2, −0.0 equals 0, and NaN and infinity
  // match nothing.
  const Case cases[] = {{1, 1.0, true},     {1, 1.5, false},  {0, -0.0, true},
                        {2, 1.9999, false}, {0, kNaN, false}, {3, kInf, false}};
  for (const Case& c : cases) {
    // Flags start opposite to the expected outcome so that the call must write the hidden bit
    // either way.
    element.image_flags = c.shown ? IMAGE_HIDDEN : 0;
    EXPECT_EQ(show_if_equal(element, c.k, c.v), c.shown) << c.k << " " << describe(c.v);
    EXPECT_EQ(hidden(element), !c.shown);
  }
}

// One element per lighting level, each drawn only while the level equals its
// number exactly; both forms of the kind agree except for a hidden variant's result.
constexpr auto needle_value = value_of<rec::readings(45)>;

TEST_F(KindsTest, ExactlyTheLightingVariantOfTheLevelIsDrawn) {
  block->readings[45].value = 123.5;
  const double levels[] = {0, 1, 2, 3, 1.5, -1, 4, kNaN, kInf, 1e300};
  for (double level : levels) {
    set_lighting(level);
    for (int k = 0; k < 4; ++k) {
      // Only a level exactly equal to k shows variant k, so 1.5, −1, 4, NaN, infinity and 1e300
      // show no variant.
      const bool shown = level == k;
      element.image_flags = shown ? IMAGE_HIDDEN : 0;
      // A shown variant returns the needle value 123.5; a hidden one returns −1 in the plain form
      // and 0 in the shown-if-equal form.
      EXPECT_EQ(draw(lighting_variants<needle_value>[k]), shown ? 123.5 : -1)
          << "level " << describe(level) << " variant " << k;
      EXPECT_EQ(hidden(element), !shown);
      if (shown) {
        // Variant 0 draws without the bright bit, and variants 1 to 3 draw with it.
        EXPECT_EQ(bright(element), k != 0);
      }

      element.image_flags = shown ? IMAGE_HIDDEN : 0;
      EXPECT_EQ(draw(lighting_variants_shown_if_equal<needle_value>[k]), shown ? 123.5 : 0)
          << "level " << describe(level) << " variant " << k;
      EXPECT_EQ(hidden(element), !shown);
    }
  }
}

TEST_F(KindsTest, ControlPictureFrameIsLightingTimesPositionsPlusValue) {
  struct Case {
    double lighting;
    std::int32_t position;
    double frame;
    bool bright;
  };
  // frame = lighting × positions + position, with lighting used as it stands: 1.5 × 2 + 1 gives 4,
  // 3 × 2 + 0 gives 6, and lighting 0 draws dark.
  const Case cases[] = {{0, 1, 1, false}, {1, 1, 3, true}, {1.5, 1, 4, true}, {3, 0, 6, true}};
  for (const Case& c : cases) {
    set_lighting(c.lighting);
    block->switches[9].value = c.position;
    EXPECT_EQ(draw(control_picture<rec::switches(9), 2>), c.frame) << describe(c.lighting);
    EXPECT_EQ(bright(element), c.bright);
  }
  set_lighting(2);
  block->values[40].value = 3;
  // Four positions at lighting 2 with values[40] at 3 give 2 × 4 + 3 = 11.
  EXPECT_EQ(draw(control_picture<rec::values(40), 4>), 11);
}

TEST_F(KindsTest, HighlightShowsItsOneFrameOnlyWhileHovered) {
  set_lighting(1);
  block->values[24].value = 1;
  // While values[24] is 1 the single frame 0 shows; at 0 the callback returns −1.
  EXPECT_EQ(draw(highlight_picture<rec::values(24)>), 0);
  EXPECT_TRUE(bright(element));
  block->values[24].value = 0;
  EXPECT_EQ(draw(highlight_picture<rec::values(24)>), -1);
}

TEST_F(KindsTest, IndicationOverlayShowsOnlyWithInternationalFaces) {
  set_lighting(2);
  block->values[3].value = 0;
  // With values[3] at 0 the overlay is hidden and returns −1 yet its bright bit still follows the
  // lighting; at 1 it shows and returns the lighting level, which at level 0 draws dark.
  EXPECT_EQ(draw(indication_overlay), -1);
  EXPECT_TRUE(hidden(element));
  EXPECT_TRUE(bright(element));
  block->values[3].value = 1;
  EXPECT_EQ(draw(indication_overlay), 2);
  EXPECT_FALSE(hidden(element));
  set_lighting(0);
  EXPECT_EQ(draw(indication_overlay), 0);
  EXPECT_FALSE(bright(element));
}

TEST(TextElements, WritingStopsAtTheCharactersTheElementShows) {
  struct Buffer {
    char text[6];
    char guard[4];
  } buffer;
  std::memset(&buffer, '#', sizeof buffer);
  ELEMENT_HEADER e = text_string({0, 0}, buffer.text, 0x00FF00, nullptr);
  // A 6-byte buffer holds 5 characters and the NUL, so max_string_length is 5.
  EXPECT_EQ(e.kind.string.max_string_length, 5u);

  write_text(e, "AUTOPILOT");
  EXPECT_STREQ(buffer.text, "AUTOP");
  // The guard bytes after the buffer stay '#', so a long text is cut to five characters and
  // nothing is written past the buffer.
  EXPECT_EQ(std::memcmp(buffer.guard, "####", 4), 0);
  write_text(e, "GPS");
  EXPECT_STREQ(buffer.text, "GPS");
  write_text(e, "");
  EXPECT_STREQ(buffer.text, "");

  ELEMENT_HEADER without_buffer{};
  without_buffer.element_type = ELEMENT_TYPE_STRING;
  // An element with no string buffer set has to take the write without touching memory.
  write_text(without_buffer, "nothing to write into");
}

TEST(TextElements, TheBuilderCarriesTheBoxFontAndColours) {
  static char buffer[26];
  // The style's fields in order: box size, font name, weight, charset, text flags, background
  // colour and highlight colour, as the checks below read them back.
  constexpr TextStyle style{{300, 20}, "Glass Gauge", 400, 1, DT_SINGLELINE | DT_VCENTER,
                            0,         0x07AEF3};
  constexpr ELEMENT_HEADER e = text_string({20, 180}, buffer, 0x2EC1FA, style, nullptr);
  EXPECT_EQ(e.element_type, ELEMENT_TYPE_STRING);
  // The builder sets image flags 0x7 and takes one less than the buffer's 26 bytes as the string
  // length.
  EXPECT_EQ(e.image_flags, 0x7u);
  EXPECT_EQ(e.position.x, 20);
  EXPECT_EQ(e.position.y, 180);
  const STRING_FIELDS& s = e.kind.string;
  EXPECT_EQ(s.string, buffer);
  EXPECT_EQ(s.max_string_length, 25u);
  EXPECT_EQ(s.fg_color, 0x2EC1FAu);
  EXPECT_EQ(s.bg_color, 0u);
  EXPECT_EQ(s.highlight_color, 0x07AEF3u);
  EXPECT_EQ(s.box_size.x, 300);
  EXPECT_EQ(s.box_size.y, 20);
  EXPECT_STREQ(s.font_name, "Glass Gauge");
  EXPECT_EQ(s.font_weight, 400);
  EXPECT_EQ(s.font_charset, 1u);
  // DT_SINGLELINE is 0x20 and DT_VCENTER is 0x4, so together they are 0x24.
  EXPECT_EQ(s.draw_text_flags, 0x24u);
}

}  // namespace
}  // namespace tarvik::testing
