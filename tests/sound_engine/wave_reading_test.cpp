// Which WAV data becomes a clip, with which size and sustain loop: files and
// module resources, broken files, lying chunk headers and `smpl` chunks.
#include <utility>
#include <vector>

#include "engine_fixture.h"

namespace tarvik {
namespace {

using wav::Bytes;
using wav::Chunk;
using wav::Fmt;
using wav::Format;
using wav::Ramp16;
using wav::Riff;
using wav::Smpl;

class WaveReadingTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(OpenDevice(), S_OK);
  }

  // Creates a volume-controlled clip from a name, so the engine itself must find the bytes among
  // files and the test program's resources; hr is written only when `result` is given, and the
  // returned pointer stays null if CreateClip never sets it.
  SoundClip* CreateByName(const std::string& name, HRESULT* result = nullptr) {
    SoundClip* clip = nullptr;
    const HRESULT hr =
        device_.CreateClip(&clip, Wide(name).c_str(), DSBCAPS_CTRLVOLUME, GUID_NULL, 1);
    if (result != nullptr) *result = hr;
    return clip;
  }
};

// ---- Files and resources --------------------------------------------------------

struct SourceCase {
  const char* name;
  const char* sound;
  DWORD data_size;  // 0: no clip
};

class SoundSourceTest : public WaveReadingTest, public ::testing::WithParamInterface<SourceCase> {};

TEST_P(SoundSourceTest, FindsTheSoundByItsName) {
  HRESULT hr = S_OK;
  SoundClip* clip = CreateByName(GetParam().sound, &hr);
  if (GetParam().data_size == 0) {
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(clip, nullptr);
    EXPECT_EQ(device_.clip_count(), 0u);
    return;
  }
  EXPECT_EQ(hr, S_OK);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data_size(), GetParam().data_size);
  // The resources are 16-bit mono ramps, so 600 bytes are 300 frames and must equal Ramp16(300);
  // matching contents, not just the size, show which resource was read.
  EXPECT_EQ(Contents(clip), Ramp16(GetParam().data_size / 2));
}

// Sizes follow the test program's resource table: "#4097" is Wav(300), 600 bytes; "both" and
// "pair" also exist as RCDATA entries listed first (Wav(20) and Wav(40)), so 20 and 60 bytes show
// that the WAVE and WAV types win; "NAMED" reaches "named" regardless of case; "broken" holds
// plain text and "#4098" has no entry.
INSTANTIATE_TEST_SUITE_P(Resources, SoundSourceTest,
                         ::testing::Values(SourceCase{"numeric_id", "#4097", 600},
                                           SourceCase{"wave_type_before_rcdata", "both", 20},
                                           SourceCase{"wav_type_before_rcdata", "pair", 60},
                                           SourceCase{"named_rcdata", "named", 100},
                                           SourceCase{"names_ignore_case", "NAMED", 100},
                                           SourceCase{"not_a_wav", "broken", 0},
                                           SourceCase{"nothing_of_that_name", "#4098", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Wav(25) gives 50 data bytes against the 600 of resource 4097, so the size shows which source was
// read; once the file is removed, the same name must reach the resource again.
TEST_F(WaveReadingTest, AFileTakesPrecedenceOverTheResourceOfTheSameName) {
  WriteFile("#4097", wav::Wav(25));
  SoundClip* clip = CreateByName("#4097");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data_size(), 50u);
  EXPECT_TRUE(std::filesystem::remove(folder_ / "#4097"));

  clip = CreateByName("#4097");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data_size(), 600u);
}

// ---- Broken WAVs give no clip ---------------------------------------------------------

struct MalformedCase {
  const char* name;
  Bytes bytes;
};

class MalformedWavTest : public WaveReadingTest,
                         public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(MalformedWavTest, GivesNoClip) {
  HRESULT hr = S_OK;
  SoundClip* clip = Create("broken.wav", GetParam().bytes, DSBCAPS_CTRLVOLUME, &hr);
  EXPECT_EQ(hr, E_FAIL);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(device_.clip_count(), 0u);
}

// Keeps the first `count` bytes, which must not exceed bytes.size(); cutting a whole file this way
// leaves its RIFF header announcing the full length.
Bytes FirstBytes(const Bytes& bytes, std::size_t count) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(count));
}

// Wav(100) lays out 12 bytes of RIFF header, a 24-byte fmt chunk ending at 36 and an 8-byte data
// header ending at 44, so cuts at 12, 30 and 44 stop after the header, ten bytes into the fmt
// body, and just before the samples.
std::vector<MalformedCase> MalformedWavs() {
  const Bytes data = Chunk("data", Ramp16(100));
  const Bytes pcm = wav::FmtBody({});
  // Among the less obvious cases, the 0xFF 0xFF extra bytes after a tag-2 format announce 65535
  // more format bytes than the file holds, and two channels of 16 bits make a 4-byte frame, so
  // three data bytes are not even one frame.
  return {
      {"empty_file", {}},
      {"not_riff", Chunk("LIST", wav::Join({{'W', 'A', 'V', 'E'}, Fmt(), data}))},
      {"riff_but_not_wave", Riff("AVI ", {Fmt(), data})},
      {"riff_header_only", FirstBytes(wav::Wav(100), 12)},
      {"no_fmt_chunk", Riff("WAVE", {data})},
      {"fmt_shorter_than_16_bytes", Riff("WAVE", {Chunk("fmt ", FirstBytes(pcm, 14)), data})},
      {"fmt_cut_by_the_end_of_the_file", FirstBytes(wav::Wav(100), 30)},
      {"not_pcm",
       Riff("WAVE", {Chunk("fmt ", wav::FmtBody(Format().Tag(3).Bits(32), {0, 0})), data})},
      {"not_pcm_extra_beyond_the_file",
       Riff("WAVE", {Chunk("fmt ", wav::FmtBody(Format().Tag(2), {0xFF, 0xFF}))})},
      {"no_data_chunk", Riff("WAVE", {Fmt()})},
      {"empty_data_chunk", Riff("WAVE", {Fmt(), Chunk("data", {})})},
      {"data_shorter_than_a_frame",
       Riff("WAVE", {Fmt(Format().Channels(2)), Chunk("data", {1, 2, 3})})},
      {"block_align_zero", Riff("WAVE", {Fmt(Format().BlockAlign(0)), data})},
      {"data_header_only", FirstBytes(wav::Wav(100), 44)},
  };
}

INSTANTIATE_TEST_SUITE_P(Files, MalformedWavTest, ::testing::ValuesIn(MalformedWavs()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The buffer holds the data actually present ---------------------------------------

struct DataSizeCase {
  const char* name;
  Bytes bytes;
  DWORD data_size;
};

class DataSizeTest : public WaveReadingTest, public ::testing::WithParamInterface<DataSizeCase> {};

// Contents must be the first data_size bytes of Ramp16(100), so a shortened clip keeps the leading
// frames in order rather than just the right count.
TEST_P(DataSizeTest, CountsTheBytesPresentInWholeFrames) {
  SoundClip* clip = Create("sound.wav", GetParam().bytes);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data_size(), GetParam().data_size);
  EXPECT_EQ(Contents(clip), FirstBytes(Ramp16(100), GetParam().data_size));
}

// Frames are 2 bytes: 149 present bytes round down to 148; a header announcing 100000 still yields
// only the 200 bytes present; one announcing 151 over 200 present bytes reads 151 and rounds to
// 150; and a data chunk placed before fmt still yields all 200.
std::vector<DataSizeCase> DataSizes() {
  const Bytes whole = wav::Wav(100);  // 44 bytes of headers, 200 of data
  return {
      {"as_announced", whole, 200},
      {"file_cut_in_a_frame", FirstBytes(whole, 44 + 149), 148},
      {"file_cut_at_a_frame", FirstBytes(whole, 44 + 120), 120},
      {"data_header_announces_more", Riff("WAVE", {Fmt(), Chunk("data", Ramp16(100), 100000)}),
       200},
      {"data_header_announces_an_odd_size", Riff("WAVE", {Fmt(), Chunk("data", Ramp16(100), 151)}),
       150},
      {"data_before_fmt", Riff("WAVE", {Chunk("data", Ramp16(100)), Fmt()}), 200},
  };
}

INSTANTIATE_TEST_SUITE_P(Files, DataSizeTest, ::testing::ValuesIn(DataSizes()),
                         [](const auto& info) { return std::string(info.param.name); });

// 8-bit stereo has 2-byte frames, so 64 bytes are 32 whole frames and every byte must come through
// unchanged.
TEST_F(WaveReadingTest, EightBitStereoKeepsItsBytes) {
  Bytes samples;
  for (int i = 0; i < 64; ++i) samples.push_back(static_cast<std::uint8_t>(i * 3));
  SoundClip* clip = Create(
      "stereo8.wav", Riff("WAVE", {Fmt(Format().Channels(2).Bits(8)), Chunk("data", samples)}));
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->data_size(), 64u);
  EXPECT_EQ(Contents(clip), samples);
}

// ---- Sustain loops ------------------------------------------------------------------

struct LoopCase {
  const char* name;
  Bytes bytes;
  bool looped;
  DWORD loop_start = 0;  // bytes
  DWORD loop_end = 0;
};

class SustainLoopTest : public WaveReadingTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(SustainLoopTest, KeepsOnlyALoopInsideTheData) {
  SoundClip* clip = Create("loop.wav", GetParam().bytes);
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->is_looped(), GetParam().looped);
  EXPECT_EQ(clip->loop_event() != nullptr, GetParam().looped);
  EXPECT_EQ(clip->loop_start(), GetParam().loop_start);
  EXPECT_EQ(clip->loop_end(), GetParam().loop_end);
}

std::vector<LoopCase> Loops() {
  const Bytes fmt = Fmt();
  const Bytes data = Chunk("data", Ramp16(100));  // 200 bytes
  // {20, 60} in frames becomes bytes 40 and 120 at 2 bytes a frame, and 80 and 240 in the stereo
  // case, whose 400 ramp bytes are 100 frames of 4 bytes.
  const Bytes loop = Smpl(1, {{20, 60}});
  // A 20-byte smpl body stops short of the loop count at byte 28, so no loop can come from it.
  Bytes cut_header = Chunk("smpl", Bytes(20, 0));
  // A count of 0x0AAAAAAB records of 24 bytes is 2^32 + 8 bytes, which wraps to 8 in 32 bits, yet
  // the one record present must still be used; an end of 100, the frame count, maps to byte 198,
  // the last frame, so {99, 100} becomes empty; a smpl chunk placed before fmt must give no loop;
  // and 0x80000010 frames of 2 bytes are 2^32 + 32, which 32 bits would read as byte 32.
  return {
      {"after_the_data", Riff("WAVE", {fmt, data, loop}), true, 40, 120},
      {"between_fmt_and_data", Riff("WAVE", {fmt, loop, data}), true, 40, 120},
      {"before_fmt", Riff("WAVE", {loop, fmt, data}), false},
      {"stereo_frames", Riff("WAVE", {Fmt(Format().Channels(2)), Chunk("data", Ramp16(200)), loop}),
       true, 80, 240},
      {"first_of_two", Riff("WAVE", {fmt, data, Smpl(2, {{10, 30}, {50, 90}})}), true, 20, 60},
      {"huge_count_one_record", Riff("WAVE", {fmt, data, Smpl(0xFFFFFFFF, {{20, 60}})}), true, 40,
       120},
      {"count_overflowing_32_bits", Riff("WAVE", {fmt, data, Smpl(0x0AAAAAAB, {{20, 60}})}), true,
       40, 120},
      {"count_zero", Riff("WAVE", {fmt, data, Smpl(0, {{20, 60}})}), false},
      {"count_one_without_its_record", Riff("WAVE", {fmt, data, Smpl(1, {})}), false},
      {"header_cut_short", Riff("WAVE", {fmt, data, cut_header}), false},
      {"start_equals_end", Riff("WAVE", {fmt, data, Smpl(1, {{60, 60}})}), false},
      {"start_after_end", Riff("WAVE", {fmt, data, Smpl(1, {{60, 20}})}), false},
      // An end at the frame count, one past the last frame: the loop ends at the last frame.
      {"end_at_the_frame_count", Riff("WAVE", {fmt, data, Smpl(1, {{20, 100}})}), true, 40, 198},
      {"start_and_end_at_the_frame_count", Riff("WAVE", {fmt, data, Smpl(1, {{100, 100}})}), false},
      {"start_at_the_last_frame_end_at_the_frame_count",
       Riff("WAVE", {fmt, data, Smpl(1, {{99, 100}})}), false},
      {"end_one_past_the_frame_count", Riff("WAVE", {fmt, data, Smpl(1, {{20, 101}})}), false},
      {"end_one_frame_before_the_data_end", Riff("WAVE", {fmt, data, Smpl(1, {{20, 99}})}), true,
       40, 198},
      {"end_beyond_the_data", Riff("WAVE", {fmt, data, Smpl(1, {{20, 5000}})}), false},
      // In 32 bits these frames would wrap to small offsets that look valid.
      {"end_wrapping_32_bits", Riff("WAVE", {fmt, data, Smpl(1, {{0, 0x80000010}})}), false},
      {"both_wrapping_32_bits", Riff("WAVE", {fmt, data, Smpl(1, {{0x80000000, 0x80000010}})}),
       false},
  };
}

INSTANTIATE_TEST_SUITE_P(Files, SustainLoopTest, ::testing::ValuesIn(Loops()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik
