// Clips on the virtual clock: plain clips, sustained clips through attack,
// sustain and release, Play and Stop in each phase, volume and mute, lost buffers.
#include <optional>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace tarvik {
namespace {

// The usual looped sound: 1,000 frames (2,000 bytes) with its loop from byte 400 to 1,200.
constexpr std::uint32_t kFrames = 1000;
constexpr DWORD kDataSize = 2 * kFrames;
constexpr DWORD kLoopStart = 400;
constexpr DWORD kLoopEnd = 1200;
constexpr DWORD kLoopLength = kLoopEnd - kLoopStart;

class ClipTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_EQ(OpenDevice(), S_OK);
  }

  SoundClip* Plain() { return Create("plain.wav", wav::Wav(kFrames)); }
  SoundClip* Looped(std::pair<std::uint32_t, std::uint32_t> loop = {200, 600}) {
    return Create("looped.wav", wav::Wav(kFrames, loop));
  }

  static HRESULT Play(SoundClip* clip, DWORD flags = 0) { return clip->Play(flags, 0, 0, -1, 0); }

  // Lets the clip play until it ends by itself; how long that took, in bytes.
  static std::optional<std::uint64_t> BytesUntilEnd(SoundClip* clip, std::uint64_t limit = 100000) {
    for (std::uint64_t bytes = 0; bytes <= limit; bytes += 2) {
      if (!clip->IsPlaying()) return bytes;
      AdvanceBytes(2);
    }
    return std::nullopt;
  }
};

// ---- Plain clips -----------------------------------------------------------------

TEST_F(ClipTest, PlainClipPlaysFromItsStartToItsEnd) {
  SoundClip* clip = Plain();
  ASSERT_NE(clip, nullptr);
  EXPECT_FALSE(clip->is_looped());
  EXPECT_EQ(Contents(clip), wav::Ramp16(kFrames));
  EXPECT_FALSE(clip->IsPlaying());

  EXPECT_EQ(Play(clip), S_OK);
  EXPECT_TRUE(clip->IsPlaying());
  AdvanceBytes(700);
  EXPECT_EQ(Position(clip), 700u);
  EXPECT_EQ(BytesUntilEnd(clip), kDataSize - 700);
}

TEST_F(ClipTest, PlainClipRestartsFromItsStartAndStopsWhereItIs) {
  SoundClip* clip = Plain();
  ASSERT_NE(clip, nullptr);
  Play(clip);
  AdvanceBytes(700);
  EXPECT_EQ(Play(clip), S_OK);  // a click still sounding starts again
  EXPECT_EQ(Position(clip), 0u);
  AdvanceBytes(300);

  EXPECT_EQ(clip->Stop(), S_OK);
  EXPECT_FALSE(clip->IsPlaying());
  EXPECT_EQ(Position(clip), 300u);
  AdvanceBytes(500);
  EXPECT_EQ(Position(clip), 300u);

  Play(clip);
  EXPECT_EQ(Position(clip), 0u);
  EXPECT_EQ(BytesUntilEnd(clip), kDataSize);
}

TEST_F(ClipTest, PlayIfIdleLeavesAPlayingClipAlone) {
  SoundClip* clip = Plain();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->PlayIfIdle(0, 0, 0, -1, 0), S_OK);
  EXPECT_TRUE(clip->IsPlaying());
  AdvanceBytes(500);
  EXPECT_EQ(clip->PlayIfIdle(0, 0, 0, -1, 0), S_OK);
  EXPECT_EQ(Position(clip), 500u);

  ASSERT_TRUE(BytesUntilEnd(clip));
  EXPECT_EQ(clip->PlayIfIdle(0, 0, 0, -1, 0), S_OK);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_EQ(Position(clip), 0u);
}

TEST_F(ClipTest, LoopingFlagKeepsAPlainClipGoing) {
  SoundClip* clip = Plain();
  ASSERT_NE(clip, nullptr);
  Play(clip, DSBPLAY_LOOPING);
  AdvanceBytes(10 * kDataSize + 60);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_EQ(Position(clip), 60u);
  clip->Stop();
  EXPECT_FALSE(clip->IsPlaying());
}

TEST_F(ClipTest, TwoBuffersSoundTogether) {
  WriteFile("twice.wav", wav::Wav(kFrames));
  SoundClip* clip = nullptr;
  ASSERT_EQ(device_.CreateClip(&clip, L"twice.wav", DSBCAPS_CTRLVOLUME, GUID_NULL, 2), S_OK);
  ASSERT_EQ(clip->buffer_count(), 2u);
  EXPECT_EQ(Contents(clip, 1), wav::Ramp16(kFrames));

  Play(clip);
  AdvanceBytes(500);
  Play(clip);  // the first buffer plays on; the second one starts
  EXPECT_EQ(Position(clip, 0), 500u);
  EXPECT_EQ(Position(clip, 1), 0u);
  clip->SetVolume(-700);
  LONG second_volume = 0;
  clip->buffer(1)->GetVolume(&second_volume);
  EXPECT_EQ(second_volume, -700);

  EXPECT_EQ(clip->Stop(), S_OK);
  EXPECT_FALSE(clip->IsPlaying());
}

// ---- Sustained clips ---------------------------------------------------------------

TEST_F(ClipTest, SustainedClipHoldsItsLoopUntilStoppedThenPlaysItsTail) {
  SoundClip* clip = Looped();
  ASSERT_NE(clip, nullptr);
  ASSERT_TRUE(clip->is_looped());
  EXPECT_EQ(clip->loop_start(), kLoopStart);
  EXPECT_EQ(clip->loop_end(), kLoopEnd);

  Play(clip);
  AdvanceBytes(300);  // attack
  EXPECT_EQ(Position(clip), 300u);
  // Ten loop lengths: each pass back from the loop end to the loop start.
  AdvanceBytes(kLoopEnd - 300 + 10 * kLoopLength + 100);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_EQ(Position(clip), kLoopStart + 100);

  EXPECT_EQ(clip->Stop(), S_OK);  // release
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_EQ(Position(clip), kLoopEnd);
  EXPECT_EQ(BytesUntilEnd(clip), kDataSize - kLoopEnd);
}

TEST_F(ClipTest, SustainedClipNotStoppedKeepsSounding) {
  SoundClip* clip = Looped();
  ASSERT_NE(clip, nullptr);
  Play(clip);
  for (int pass = 0; pass < 10; ++pass) {
    AdvanceBytes(kLoopLength + 3 * 2);
    const DWORD position = Position(clip);
    EXPECT_GE(position, kLoopStart);
    EXPECT_LT(position, kLoopEnd);
  }
  EXPECT_TRUE(clip->IsPlaying());
}

struct StopCase {
  const char* name;
  std::pair<std::uint32_t, std::uint32_t> loop;  // frames
  std::uint64_t played;                          // bytes played before Stop
  DWORD tail_start;                              // where Stop puts the cursor
};

class StopTest : public ClipTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopTest, GoesIntoTheReleaseTail) {
  SoundClip* clip = Looped(GetParam().loop);
  ASSERT_NE(clip, nullptr);
  Play(clip);
  AdvanceBytes(GetParam().played);
  EXPECT_EQ(clip->Stop(), S_OK);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_EQ(Position(clip), GetParam().tail_start);
  // Not one more pass through the loop: the tail runs out.
  EXPECT_EQ(BytesUntilEnd(clip), kDataSize - GetParam().tail_start);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, StopTest,
    ::testing::Values(
        // Attack: to the mirrored point of the tail.
        StopCase{"attack_mirrored", {200, 600}, 100, 1900},
        StopCase{"attack_mirrored_late", {200, 600}, 398, 1602},
        // Attack whose mirrored point falls before the loop end: two frames past it.
        StopCase{"attack_two_frames_past_the_loop_end", {600, 900}, 1000, 1804},
        // ... and never past the buffer's last frame.
        StopCase{"attack_kept_inside_the_buffer", {600, 999}, 100, 1998},
        StopCase{"attack_at_its_start", {200, 600}, 0, 1998},
        // Sustain: from the loop end.
        StopCase{"sustain_first_pass", {200, 600}, 500, kLoopEnd},
        StopCase{"sustain_after_passes", {200, 600}, kLoopEnd + 3 * kLoopLength + 100, kLoopEnd},
        // A loop end written as the frame count ends the loop at the last frame.
        StopCase{"sustain_of_a_loop_ending_at_the_frame_count",
                 {200, kFrames},
                 (kDataSize - 2) + 3 * (kDataSize - 2 - kLoopStart) + 100,
                 kDataSize - 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipTest, StopInTheTailLeavesTheCursor) {
  SoundClip* clip = Looped();
  ASSERT_NE(clip, nullptr);
  Play(clip);
  AdvanceBytes(500);
  clip->Stop();
  AdvanceBytes(300);
  EXPECT_EQ(clip->Stop(), S_OK);
  EXPECT_EQ(Position(clip), kLoopEnd + 300);
  EXPECT_EQ(BytesUntilEnd(clip), kDataSize - kLoopEnd - 300);
  EXPECT_EQ(clip->Stop(), S_OK);  // idle
  EXPECT_FALSE(clip->IsPlaying());
}

struct PlayCase {
  const char* name;
  std::uint64_t played;                      // bytes played after the first Play
  std::optional<std::uint64_t> tail_played;  // when stopped: bytes of tail played
  DWORD position;                            // where the second Play leaves the cursor
};

class PlayAgainTest : public ClipTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(PlayAgainTest, RestartsOnlyFromTheTail) {
  SoundClip* clip = Looped();
  ASSERT_NE(clip, nullptr);
  Play(clip);
  AdvanceBytes(GetParam().played);
  if (GetParam().tail_played) {
    clip->Stop();
    AdvanceBytes(*GetParam().tail_played);
  }
  EXPECT_EQ(Play(clip), S_OK);
  EXPECT_EQ(Position(clip), GetParam().position);
  // Held again: it sustains.
  AdvanceBytes(kDataSize + 5 * kLoopLength);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_GE(Position(clip), kLoopStart);
  EXPECT_LT(Position(clip), kLoopEnd);
}

INSTANTIATE_TEST_SUITE_P(
    Phases, PlayAgainTest,
    ::testing::Values(PlayCase{"attack_changes_nothing", 300, std::nullopt, 300},
                      PlayCase{"sustain_changes_nothing", 1000, std::nullopt, 1000},
                      PlayCase{"sustain_after_passes_changes_nothing",
                               kLoopEnd + 2 * kLoopLength + 50, std::nullopt, kLoopStart + 50},
                      // In the tail at p: min(loop start, data size - p).
                      PlayCase{"tail_late_to_the_matching_attack_point", 500, 600, 200},
                      PlayCase{"tail_early_to_the_loop_start", 500, 100, kLoopStart},
                      // Right after Stop the cursor still stands on the loop end.
                      PlayCase{"tail_at_the_loop_end", 500, 0, kLoopStart}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClipTest, SustainedClipPlaysAgainAfterItsTailRanOut) {
  SoundClip* clip = Looped();
  ASSERT_NE(clip, nullptr);
  Play(clip);
  AdvanceBytes(500);
  clip->Stop();
  ASSERT_TRUE(BytesUntilEnd(clip));

  EXPECT_EQ(Play(clip), S_OK);
  EXPECT_TRUE(clip->IsPlaying());
  AdvanceBytes(kDataSize + 3 * kLoopLength);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_GE(Position(clip), kLoopStart);
  EXPECT_LT(Position(clip), kLoopEnd);
}

// ---- Volume and mute -------------------------------------------------------------

TEST_F(ClipTest, MutedClipKeepsPlayingAndStoresItsVolume) {
  SoundClip* clip = Looped();
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->SetVolume(0), S_FALSE);
  EXPECT_EQ(clip->SetVolume(-300), S_OK);
  EXPECT_EQ(Volume(clip), -300);
  EXPECT_EQ(clip->SetVolume(-300), S_FALSE);
  Play(clip);
  AdvanceBytes(600);

  EXPECT_EQ(clip->Mute(-10000), S_OK);
  EXPECT_EQ(clip->Mute(-10000), S_FALSE);
  EXPECT_EQ(Volume(clip), -10000);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_EQ(Position(clip), 600u);

  EXPECT_EQ(clip->SetVolume(-1200), S_OK);
  EXPECT_EQ(Volume(clip), -10000);  // nothing audible changes while muted
  AdvanceBytes(3 * kLoopLength);
  EXPECT_TRUE(clip->IsPlaying());

  EXPECT_EQ(clip->Unmute(), S_OK);
  EXPECT_EQ(Volume(clip), -1200);
  EXPECT_EQ(clip->Unmute(), S_FALSE);
}

TEST_F(ClipTest, PlayWithAVolumeSetsIt) {
  SoundClip* clip = Plain();
  ASSERT_NE(clip, nullptr);
  clip->Play(0, 0, -2500, -1, 0);
  EXPECT_EQ(Volume(clip), -2500);
  clip->Play(0, 0, 0, -1, 0);  // 0: unchanged
  EXPECT_EQ(Volume(clip), -2500);
}

// ---- Lost buffers --------------------------------------------------------------------

// Restore calls made so far on the buffers filled from `name`.
std::size_t RestoreTries(const std::string& name) {
  const std::string call = "IDirectSoundBuffer::Restore(" + name + ")";
  std::size_t tries = 0;
  for (const std::string& line : platform::sound_call_log()) {
    if (line.starts_with(call)) ++tries;
  }
  return tries;
}

struct LostCase {
  const char* name;
  bool looped;
  int failing_restores;
};

class LostBufferTest : public ClipTest, public ::testing::WithParamInterface<LostCase> {};

// While the device stays lost, each Play tries one restore and never waits; the
// first Play after the device is back restores, refills and plays.
TEST_P(LostBufferTest, EachPlayTriesOneRestoreWithoutWaiting) {
  SoundClip* clip = GetParam().looped ? Looped() : Plain();
  ASSERT_NE(clip, nullptr);
  const std::string name = GetParam().looped ? "looped.wav" : "plain.wav";
  ASSERT_EQ(platform::lose_sound_buffers(name, GetParam().failing_restores), 1);
  const int sleeps = platform::sleep_count();

  for (int refused = 0; refused < GetParam().failing_restores; ++refused) {
    SCOPED_TRACE(refused);
    const std::size_t tries = RestoreTries(name);
    EXPECT_EQ(Play(clip), DSERR_BUFFERLOST);
    EXPECT_EQ(RestoreTries(name), tries + 1);
    EXPECT_FALSE(clip->IsPlaying());
    AdvanceBytes(100);
  }
  EXPECT_EQ(Play(clip), S_OK);
  EXPECT_TRUE(clip->IsPlaying());
  EXPECT_EQ(Contents(clip), wav::Ramp16(kFrames));
  EXPECT_EQ(platform::sleep_count(), sleeps);
}

INSTANTIATE_TEST_SUITE_P(Restores, LostBufferTest,
                         ::testing::Values(LostCase{"plain_restored_at_once", false, 0},
                                           LostCase{"plain_after_one_refusal", false, 1},
                                           LostCase{"plain_after_seven_refusals", false, 7},
                                           LostCase{"looped_after_two_refusals", true, 2},
                                           LostCase{"looped_after_seven_refusals", true, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvik
