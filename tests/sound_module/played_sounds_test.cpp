// The module's sounds as the device and a listener meet them: every sustained
// callout of a large "sound.ini" gets its clip beside the built-in loops, a lost
// device never holds the gauge thread, and the dot-dash tone alternates as it loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "callout_names.h"
#include "host.h"
#include "platform_control.h"

namespace tarvik::sound {
namespace {

using host::Host;

class PlayedSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset();
    const char* module_dir = std::getenv("TARVIK_MODULE_DIR");
    host_.module_dir = module_dir != nullptr ? module_dir : ".";
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = std::filesystem::temp_directory_path() /
            (std::string("tarvik_played_sounds_") + test->name());
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_ / "callouts");
    platform::set_windows_root(root_);

    AircraftState& block = host_.block();
    block.options[1].value = 1.0;  // sound enabled
    block.values[15].value = 1.0;  // audible: with values[22]
    block.values[22].value = 1.0;
    block.values[4].value = 500.0;  // callouts may sound
    std::strcpy(block.sound_path_head, "C:\\");
    std::strcpy(block.sound_path_tail, "callouts");
  }

  void TearDown() override {
    if (host_.module("tarvik_sn") != nullptr) host_.unload("tarvik_sn");
    platform::reset();
    std::filesystem::remove_all(root_);
  }

  // One host update: the module's update, then the clock moves on 1/18 s.
  void Update(int count = 1) {
    for (int i = 0; i < count; ++i) {
      host_.frame();
      platform::advance_clock_updates(1);
    }
  }

  // Calls in the DirectSound log that start with `call` and ended with `result`.
  static int LoggedCalls(const std::string& call, const std::string& result = "") {
    int count = 0;
    for (const std::string& line : platform::sound_call_log()) {
      if (line.starts_with(call) && line.ends_with(result)) ++count;
    }
    return count;
  }

  Host host_;
  std::filesystem::path root_;
};

// ---- Room for sustained callouts ----------------------------------------------------------

struct CalloutLoopCase {
  int sections;    // each with a WAV that has a sustain loop
  int with_clips;  // how many of them get a clip
};

class CalloutLoopTest : public PlayedSoundsTest,
                        public ::testing::WithParamInterface<CalloutLoopCase> {};

TEST_P(CalloutLoopTest, EverySustainedCalloutWithRoomGetsAClipBesideTheBuiltInLoops) {
  // A file of its own for each section, so that no two clips share their data.
  std::ofstream ini(root_ / "callouts" / "sound.ini");
  for (int i = 0; i < GetParam().sections; ++i) {
    const std::string file = "sustained_" + std::to_string(i) + ".wav";
    std::filesystem::copy_file(
        std::filesystem::path(TARVIK_SOUND_TEST_DIR) / "sounds" / "wav" / "sustained.wav",
        root_ / "callouts" / file);
    ini << "[" << kCalloutNames[static_cast<std::size_t>(i)] << "]\nFile=" << file
        << "\nVolume=0\n";
  }
  ini.close();

  host_.load("tarvik_sn");
  Update();
  const std::string created = "IDirectSound8::CreateSoundBuffer(";
  EXPECT_EQ(LoggedCalls(created + "sustained_", "-> DS_OK"), GetParam().with_clips);
  for (const char* built_in : {"#4097", "#4104", "#4109"}) {
    EXPECT_EQ(LoggedCalls(created + built_in, "-> DS_OK"), 1) << built_in;
  }

  // The last section with a clip answers its request.
  auto& request = host_.block().sound_requests[kFirstCalloutRequest + GetParam().with_clips - 1];
  request.value = 1;
  Update();
  EXPECT_EQ(request.value, 0);
  EXPECT_TRUE(platform::is_sound_playing("sustained_" + std::to_string(GetParam().with_clips - 1) +
                                         ".wav"));
}

INSTANTIATE_TEST_SUITE_P(Sections, CalloutLoopTest,
                         ::testing::Values(CalloutLoopCase{45, 45},
                                           // 63 loops in all, three kept for the built-in ones
                                           CalloutLoopCase{70, 60}),
                         [](const auto& info) { return std::to_string(info.param.sections); });

// ---- A lost device ------------------------------------------------------------------------

TEST_F(PlayedSoundsTest, LostDeviceCostsNoWaitAndOneRestoreTryPerHeldSoundAndUpdate) {
  host_.load("tarvik_sn");
  AircraftState& block = host_.block();
  // Four sounds held at every update: slots 5 and 16, the dots tone and slot 23.
  block.conditions[2].value = 1;
  block.conditions[3].value = 1;
  block.conditions[0].value = 1;
  host_.set_token(354, 3.0);
  block.sound_requests[8].value = 1;
  block.switches[0].value = 1;
  Update(3);
  const char* const held[] = {"#4104", "#4109", "#4105", "#4111"};
  for (const char* name : held) ASSERT_TRUE(platform::is_sound_playing(name)) << name;

  // Another program holds the device for ten updates.
  constexpr int kRefusals = 10;
  for (const char* name : held) ASSERT_GT(platform::lose_sound_buffers(name, kRefusals), 0);
  const int sleeps = platform::sleep_count();
  for (int update = 0; update < kRefusals; ++update) {
    SCOPED_TRACE(update);
    std::vector<int> tries;
    for (const char* name : held) {
      tries.push_back(LoggedCalls(std::string("IDirectSoundBuffer::Restore(") + name));
    }
    Update();
    for (std::size_t i = 0; i < std::size(held); ++i) {
      EXPECT_EQ(LoggedCalls(std::string("IDirectSoundBuffer::Restore(") + held[i]), tries[i] + 1)
          << held[i];
      EXPECT_FALSE(platform::is_sound_playing(held[i])) << held[i];
    }
    EXPECT_EQ(platform::sleep_count(), sleeps);
  }

  // The device is back: the next update restores and plays each of them again.
  Update();
  for (const char* name : held) EXPECT_TRUE(platform::is_sound_playing(name)) << name;
  EXPECT_EQ(platform::sleep_count(), sleeps);
}

// ---- The dot-dash tone as heard -----------------------------------------------------------

// Spans of sound and of silence in a mix, in milliseconds: silence is at least
// 2 ms below a small level, so the zero crossings of a tone do not split it.
struct Spans {
  std::vector<double> on;
  std::vector<double> off;
};

Spans MeasureSpans(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
  constexpr std::size_t kHeader = 44;  // the capture's RIFF, fmt and data headers
  constexpr double kFramesPerMs = 44.1;
  constexpr int kLevel = 1000;
  const std::size_t min_silence = static_cast<std::size_t>(2 * kFramesPerMs);
  std::vector<bool> loud;
  for (std::size_t at = kHeader; at + 4 <= bytes.size(); at += 4) {
    std::int16_t left = 0;
    std::int16_t right = 0;
    std::memcpy(&left, &bytes[at], 2);
    std::memcpy(&right, &bytes[at + 2], 2);
    loud.push_back(std::max(std::abs(left), std::abs(right)) > kLevel);
  }
  // Runs of loud frames joined over quiet gaps shorter than min_silence.
  Spans spans;
  std::size_t run_start = 0;
  std::size_t last_loud = 0;
  bool in_run = false;
  for (std::size_t i = 0; i < loud.size(); ++i) {
    if (!loud[i]) continue;
    if (in_run && i - last_loud > min_silence) {
      spans.on.push_back((last_loud + 1 - run_start) / kFramesPerMs);
      spans.off.push_back((i - last_loud - 1) / kFramesPerMs);
      in_run = false;
    }
    if (!in_run) run_start = i;
    in_run = true;
    last_loud = i;
  }
  return spans;  // the last run, which the capture may cut, is left out
}

TEST_F(PlayedSoundsTest, DotDashToneAlternatesDotAndDashWhileLooping) {
  const std::filesystem::path mix = root_ / "mix.wav";
  ASSERT_TRUE(platform::start_audio_capture(mix));
  host_.load("tarvik_sn");
  host_.block().conditions[0].value = 1;  // lamp power
  host_.set_token(354, 2.0);              // the dot-dash tone
  Update(4 * 18);                         // four seconds: three loop seams
  platform::finish_audio_capture();

  const Spans spans = MeasureSpans(mix);
  ASSERT_GE(spans.on.size(), 10u);
  for (std::size_t i = 0; i < spans.on.size(); ++i) {
    SCOPED_TRACE(i);
    // From its start: a dot of 0.1 s, a dash of 0.2 s, and so on, each followed
    // by 0.1 s of silence, across the seams of the loop too.
    EXPECT_NEAR(spans.on[i], i % 2 == 0 ? 100 : 200, 5) << "on";
    EXPECT_NEAR(spans.off[i], 100, 5) << "off";
  }
}

}  // namespace
}  // namespace tarvik::sound
