// The sound module's built-in resources as the build writes them: every sound
// 16-bit mono PCM at 22,050 Hz, the three sustained sounds with their lengths and
// sustain loops, clicks, tone patterns and one-shot effects of their lengths,
// and the gauge's 1 x 1 bitmap.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace tarvik::sound {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr int kRate = 22050;

// Reads the whole file in binary mode; a missing or unreadable file gives an empty vector, which
// parse rejects, so the test fails at its ASSERT.
Bytes read_resource(const std::string& file) {
  std::ifstream in(std::filesystem::path(TARVIK_SN_RESOURCE_DIR) / file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Little-endian, with at + 3 inside b; the top byte is widened to uint32 before the 24-bit shift,
// since a byte promoted to int could otherwise shift into the sign bit.
std::uint32_t u32(const Bytes& b, std::size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
         (static_cast<std::uint32_t>(b[at + 3]) << 24);
}
std::uint16_t u16(const Bytes& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

// What a WAV holds, read chunk by chunk.
struct Wave {
  std::uint16_t tag = 0, channels = 0, block_align = 0, bits = 0;
  std::uint32_t rate = 0, bytes_per_second = 0;
  std::vector<std::int16_t> samples;
  // Set only by a smpl chunk of at least 36 bytes, so an absent count tells a sound with no loop
  // chunk from one that declares zero loops.
  std::optional<std::uint32_t> loop_count;
  std::uint32_t loop_start = 0, loop_end = 0;  // sample frames of the first loop
};

// Walks the chunks after the 12-byte RIFF/WAVE header without checking the RIFF size field. A
// chunk whose body runs past the end rejects the whole file, while fewer than 8 trailing bytes are
// ignored. fmt is read only from 16 bytes up, every data chunk appends its 16-bit samples with an
// odd last byte dropped, and the smpl loop count sits after seven 32-bit fields at offset 28, with
// the first record at 36 whose start and end are its third and fourth fields. Both fmt and data
// are required.
std::optional<Wave> parse(const Bytes& b) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    return std::nullopt;
  }
  Wave w;
  bool has_format = false, has_data = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const std::uint32_t size = u32(b, at + 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt " && size >= 16) {
      w.tag = u16(b, body);
      w.channels = u16(b, body + 2);
      w.rate = u32(b, body + 4);
      w.bytes_per_second = u32(b, body + 8);
      w.block_align = u16(b, body + 12);
      w.bits = u16(b, body + 14);
      has_format = true;
    } else if (id == "data") {
      for (std::size_t i = 0; i + 1 < size; i += 2) {
        w.samples.push_back(static_cast<std::int16_t>(u16(b, body + i)));
      }
      has_data = true;
    } else if (id == "smpl" && size >= 36) {
      w.loop_count = u32(b, body + 28);
      if (*w.loop_count > 0 && size >= 36 + 24) {
        w.loop_start = u32(b, body + 36 + 8);
        w.loop_end = u32(b, body + 36 + 12);
      }
    }
    // Odd bodies carry a pad byte: a 3-byte chunk moves the walk 8 + 3 + 1 = 12 bytes on.
    at = body + size + size % 2;
  }
  if (!has_format || !has_data) return std::nullopt;
  return w;
}

// Lengths of the keyed runs of a tone pattern: sound separated by at least 100
// silent samples.
std::vector<std::size_t> keyed_runs(const std::vector<std::int16_t>& samples) {
  std::vector<std::size_t> runs;
  std::size_t run_start = 0, silent = 0;
  bool in_run = false;
  // Runs one step past the last sample and treats that step as quiet, so a run still open at the
  // end is closed; fewer than 100 zeros in a row stay inside a run and count toward its length.
  for (std::size_t i = 0; i <= samples.size(); ++i) {
    const bool quiet = i == samples.size() || samples[i] == 0;
    if (!quiet) {
      if (!in_run) run_start = i;
      in_run = true;
      silent = 0;
    } else if (in_run && (++silent >= 100 || i == samples.size())) {
      // Drops the trailing zeros: nonzero samples 0 to 9 followed by zeros reach silent = 100 at i
      // = 109, giving 109 - 100 + 1 - 0 = 10.
      runs.push_back(i - silent + 1 - run_start);
      in_run = false;
    }
  }
  return runs;
}

enum class Kind { kSustained, kClick, kTonePattern, kSteadyTone, kEffect };

struct Expected {
  int id;
  Kind kind;
  std::uint32_t frames = 0;  // sustained sounds: the exact length
  std::uint32_t loop_start = 0, loop_end = 0;
};

TEST(BuiltInSounds, HaveTheirFormatLengthsAndLoops) {
  const Expected sounds[] = {
      {4097, Kind::kSustained, 188787, 71936, 110080},
      {4098, Kind::kClick},
      {4099, Kind::kEffect},
      {4100, Kind::kClick},
      {4101, Kind::kEffect},
      {4102, Kind::kEffect},
      {4103, Kind::kClick},
      {4104, Kind::kSustained, 693298, 285173, 408058},
      {4105, Kind::kTonePattern},
      {4106, Kind::kTonePattern},
      {4107, Kind::kClick},
      {4108, Kind::kTonePattern},
      {4109, Kind::kSustained, 343399, 36692, 173931},
      {4110, Kind::kEffect},
      {4111, Kind::kSteadyTone},
      {4112, Kind::kEffect},
      {4113, Kind::kEffect},
      {4114, Kind::kClick},
      {4115, Kind::kEffect},
  };
  // SCOPED_TRACE labels failures with the resource id; a failed ASSERT ends the whole test at that
  // sound, so later sounds go unchecked.
  for (const Expected& e : sounds) {
    SCOPED_TRACE(e.id);
    const std::optional<Wave> w = parse(read_resource(std::to_string(e.id) + ".wav"));
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->tag, 1);
    EXPECT_EQ(w->channels, 1);
    EXPECT_EQ(w->rate, kRate);
    EXPECT_EQ(w->bits, 16);
    EXPECT_EQ(w->block_align, 2);
    EXPECT_EQ(w->bytes_per_second, 2u * kRate);
    const double seconds = static_cast<double>(w->samples.size()) / kRate;
    if (e.kind == Kind::kSustained) {
      // For 4097: exactly 188787 frames, about 8.56 s, with the first loop from frame 71936 to
      // 110080.
      EXPECT_EQ(w->samples.size(), e.frames);
      ASSERT_TRUE(w->loop_count.has_value());
      EXPECT_GE(*w->loop_count, 1u);
      EXPECT_EQ(w->loop_start, e.loop_start);
      EXPECT_EQ(w->loop_end, e.loop_end);
      continue;
    }
    // Any smpl chunk of 36 bytes or more fails here, even one declaring zero loops.
    EXPECT_FALSE(w->loop_count.has_value()) << "only 4097, 4104 and 4109 sustain";
    switch (e.kind) {
      case Kind::kClick:
        EXPECT_GT(seconds, 0.0);
        EXPECT_LT(seconds, 0.25);
        break;
      case Kind::kTonePattern:
        EXPECT_EQ(w->samples.size(), static_cast<std::size_t>(kRate));
        break;
      case Kind::kSteadyTone:
        // 0.75 s is 16537.5 samples and the tolerance is one sample, so 16537 or 16538 samples
        // pass; a single keyed run means no 100-sample silence splits the tone.
        EXPECT_NEAR(seconds, 0.75, 1.0 / kRate);
        EXPECT_TRUE(keyed_runs(w->samples).size() == 1) << "steady: one run";
        break;
      case Kind::kEffect:
        EXPECT_GE(seconds, 2.0);
        EXPECT_LE(seconds, 5.0);
        break;
      case Kind::kSustained:
        break;
    }
  }
}

// 4105 dots, 4106 dots and dashes, 4108 dashes: the keyed runs of each second.
TEST(BuiltInSounds, TonePatternsAreDotsDotDashesAndDashes) {
  const auto runs_of = [](int id) {
    const std::optional<Wave> w = parse(read_resource(std::to_string(id) + ".wav"));
    return w ? keyed_runs(w->samples) : std::vector<std::size_t>{};
  };
  const std::vector<std::size_t> dots = runs_of(4105);
  const std::vector<std::size_t> dot_dashes = runs_of(4106);
  const std::vector<std::size_t> dashes = runs_of(4108);
  ASSERT_GT(dots.size(), 1u);
  ASSERT_GT(dot_dashes.size(), 1u);
  ASSERT_GT(dashes.size(), 1u);
  const std::set<std::size_t> dot_lengths(dots.begin(), dots.end());
  const std::set<std::size_t> dash_lengths(dashes.begin(), dashes.end());
  const std::set<std::size_t> mixed_lengths(dot_dashes.begin(), dot_dashes.end());
  EXPECT_EQ(dot_lengths.size(), 1u);
  EXPECT_EQ(dash_lengths.size(), 1u);
  EXPECT_GT(*dash_lengths.begin(), *dot_lengths.begin());
  // The mixed pattern needs a run of exactly the dot length and a longer one; nothing ties that
  // longer run to the dash length.
  EXPECT_TRUE(mixed_lengths.contains(*dot_lengths.begin()));
  EXPECT_GT(*mixed_lengths.rbegin(), *dot_lengths.begin());
}

TEST(BuiltInSounds, GaugeBitmapIsOnePixel) {
  // A 14-byte file header plus a 40-byte info header make the 54 bytes required before width and
  // height can be read.
  const Bytes bmp = read_resource("4096.bmp");
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp[0], 'B');
  EXPECT_EQ(bmp[1], 'M');
  // Offsets 18 and 22 of the file hold width and height; read unsigned, a top-down height of -1
  // would come out as 0xFFFFFFFF and fail.
  EXPECT_EQ(u32(bmp, 18), 1u);  // width
  EXPECT_EQ(u32(bmp, 22), 1u);  // height
}

}  // namespace
}  // namespace tarvik::sound
