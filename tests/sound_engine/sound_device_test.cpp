// The device: opening and its failures, clip creation's checks, the registry
// and the wait set at their limits, and the loop worker against Stop, a failed
// wait and Close.
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace tarvik {
namespace {

// With two bytes a frame, the loop given in frames 200 and 600 lies at bytes 400 and 1200, and
// 1000 frames make 2000 bytes.
constexpr DWORD kLoopStart = 400;  // of wav::Wav(1000, {{200, 600}})
constexpr DWORD kLoopEnd = 1200;
constexpr DWORD kDataSize = 2000;

// Built on first use and kept as a function-local static, so the tests share one copy of the WAV
// bytes by reference.
const wav::Bytes& LoopedWav() {
  static const wav::Bytes bytes = wav::Wav(1000, {{200, 600}});
  return bytes;
}

class DeviceTest : public EngineTest {};

// ---- Opening -----------------------------------------------------------------------

struct OpenFailureCase {
  const char* name;
  // The platform step that set_failure makes fail during Open.
  platform::Failure failure;
  // The HRESULT that Open must return when that step fails.
  HRESULT result;
};

class OpenFailureTest : public DeviceTest, public ::testing::WithParamInterface<OpenFailureCase> {};

// After a failed Open the device must report closed and leave no thread running. It must refuse
// clips with CO_E_NOTINITIALIZED and register none, as if it had never been opened. Once the
// failure is cleared, a second Open on the same object must succeed and make clips.
TEST_P(OpenFailureTest, LeavesNoHalfOpenDevice) {
  platform::set_failure(GetParam().failure, true);
  EXPECT_EQ(OpenDevice(), GetParam().result);
  EXPECT_FALSE(device_.is_open());
  EXPECT_EQ(platform::live_thread_count(), 0);

  WriteFile("click.wav", wav::Wav(100));
  // The pointer is filled with a non-null value and never dereferenced; this test checks only the
  // result codes and the clip count.
  SoundClip* clip = reinterpret_cast<SoundClip*>(this);
  EXPECT_EQ(device_.CreateClip(&clip, L"click.wav", DSBCAPS_CTRLVOLUME, GUID_NULL, 1),
            CO_E_NOTINITIALIZED);
  EXPECT_EQ(device_.clip_count(), 0u);

  // The next Open starts from scratch.
  platform::set_failure(GetParam().failure, false);
  EXPECT_EQ(OpenDevice(), S_OK);
  EXPECT_EQ(device_.CreateClip(&clip, L"click.wav", DSBCAPS_CTRLVOLUME, GUID_NULL, 1), S_OK);
}

// A missing sound device must give DSERR_NODRIVER, and a refused cooperative level must give
// DSERR_GENERIC. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Failures, OpenFailureTest,
    ::testing::Values(OpenFailureCase{"no_sound_device", platform::Failure::sound_device,
                                      DSERR_NODRIVER},
                      OpenFailureCase{"no_cooperative_level", platform::Failure::cooperative_level,
                                      DSERR_GENERIC}),
    [](const auto& info) { return std::string(info.param.name); });

// A device that was never opened refuses CreateClip with CO_E_NOTINITIALIZED and leaves the out
// pointer null.
TEST_F(DeviceTest, NeverOpenedMakesNoClip) {
  WriteFile("click.wav", wav::Wav(100));
  SoundClip* clip = nullptr;
  EXPECT_EQ(device_.CreateClip(&clip, L"click.wav", 0, GUID_NULL, 1), CO_E_NOTINITIALIZED);
  EXPECT_EQ(clip, nullptr);
}

// ---- Clip creation -----------------------------------------------------------------------

TEST_F(DeviceTest, RefusesBadArguments) {
  ASSERT_EQ(OpenDevice(), S_OK);
  WriteFile("click.wav", wav::Wav(100));
  SoundClip* clip = nullptr;
  // A null out pointer, a null name and a buffer count of 0 each give E_INVALIDARG, and none of
  // them registers a clip.
  EXPECT_EQ(device_.CreateClip(nullptr, L"click.wav", 0, GUID_NULL, 1), E_INVALIDARG);
  EXPECT_EQ(device_.CreateClip(&clip, nullptr, 0, GUID_NULL, 1), E_INVALIDARG);
  EXPECT_EQ(device_.CreateClip(&clip, L"click.wav", 0, GUID_NULL, 0), E_INVALIDARG);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(device_.clip_count(), 0u);
}

TEST_F(DeviceTest, BufferFailureMakesNoClip) {
  ASSERT_EQ(OpenDevice(), S_OK);
  WriteFile("click.wav", wav::Wav(100));
  // A failed buffer creation must surface as DSERR_OUTOFMEMORY, with a null out pointer and
  // nothing added to the registry.
  platform::set_failure(platform::Failure::buffer_creation, true);
  SoundClip* clip = nullptr;
  EXPECT_EQ(device_.CreateClip(&clip, L"click.wav", 0, GUID_NULL, 1), DSERR_OUTOFMEMORY);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(device_.clip_count(), 0u);
}

// For a WAV with a loop, the buffer must be created with DSBCAPS_CTRLPOSITIONNOTIFY,
// DSBCAPS_GETCURRENTPOSITION2 and DSBCAPS_LOCSOFTWARE as well as the caller's DSBCAPS_CTRLVOLUME.
// The masked compare requires all four bits.
TEST_F(DeviceTest, LoopedClipAsksForPositionNotifications) {
  ASSERT_EQ(OpenDevice(), S_OK);
  SoundClip* clip = Create("looped.wav", LoopedWav(), DSBCAPS_CTRLVOLUME);
  ASSERT_NE(clip, nullptr);
  DSBCAPS caps{};
  // GetCaps is given a DSBCAPS whose dwSize holds the structure's size, as the DirectSound caps
  // calls expect.
  caps.dwSize = sizeof caps;
  ASSERT_EQ(clip->buffer(0)->GetCaps(&caps), S_OK);
  EXPECT_EQ(caps.dwFlags & (DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY |
                            DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCSOFTWARE),
            DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_GETCURRENTPOSITION2 |
                DSBCAPS_LOCSOFTWARE);
  // The buffer is sized to the sample data alone: 1000 frames of 2 bytes.
  EXPECT_EQ(caps.dwBufferBytes, kDataSize);
}

// ---- The registry and the wait set at their limits ------------------------------------

// Clips from files may take every place except those that the built-in sounds
// (resources) still need, whether the built-in sounds come first or last.
struct RoomCase {
  const char* name;
  DWORD built_in_first;  // resource clips made before the files' clips
};

// Names each instance after its case; both RegistryTest and WaitSetTest use it.
std::string RoomCaseName(const ::testing::TestParamInfo<RoomCase>& info) { return info.param.name; }

class RegistryTest : public DeviceTest, public ::testing::WithParamInterface<RoomCase> {};

// L"#4097" is the name these tests use for a built-in sound. Whether 0, 10 or 24 built-in clips
// come first, files get the same number of places. The next file clip is refused with
// E_OUTOFMEMORY and a null out pointer, while built-in clips still fit until the registry holds
// kMaxClips.
TEST_P(RegistryTest, FilesLeaveRoomOnlyForTheBuiltInSoundsNotYetMade) {
  ASSERT_EQ(OpenDevice(), S_OK);
  WriteFile("click.wav", wav::Wav(10));
  SoundClip* clip = nullptr;
  for (DWORD i = 0; i < GetParam().built_in_first; ++i) {
    ASSERT_EQ(device_.CreateClip(&clip, L"#4097", 0, GUID_NULL, 1), S_OK) << i;
  }
  // The reserve is counted against built-in clips already made, so this number does not depend on
  // built_in_first.
  const DWORD file_places = SoundDevice::kMaxClips - SoundDevice::kReservedClipsForResources;
  for (DWORD i = 0; i < file_places; ++i) {
    ASSERT_EQ(device_.CreateClip(&clip, L"click.wav", 0, GUID_NULL, 1), S_OK) << i;
  }
  // The pointer is reset to a non-null value so the next check shows that a refused CreateClip
  // writes nullptr.
  clip = reinterpret_cast<SoundClip*>(this);
  EXPECT_EQ(device_.CreateClip(&clip, L"click.wav", 0, GUID_NULL, 1), E_OUTOFMEMORY);
  EXPECT_EQ(clip, nullptr);

  // The module's own sounds still fit, up to the registry's size.
  for (DWORD i = GetParam().built_in_first; i < SoundDevice::kReservedClipsForResources; ++i) {
    ASSERT_EQ(device_.CreateClip(&clip, L"#4097", 0, GUID_NULL, 1), S_OK) << i;
  }
  clip = reinterpret_cast<SoundClip*>(this);
  EXPECT_EQ(device_.CreateClip(&clip, L"#4097", 0, GUID_NULL, 1), E_OUTOFMEMORY);
  EXPECT_EQ(clip, nullptr);
  // File clips and built-in clips together fill the registry exactly.
  EXPECT_EQ(device_.clip_count(), SoundDevice::kMaxClips);
}

INSTANTIATE_TEST_SUITE_P(Orders, RegistryTest,
                         ::testing::Values(RoomCase{"files_first", 0},
                                           RoomCase{"some_built_in_first", 10},
                                           RoomCase{"built_in_first", 24}),
                         RoomCaseName);

class WaitSetTest : public DeviceTest, public ::testing::WithParamInterface<RoomCase> {};

// Looped clips are also limited by the wait set of kMaxWaitHandles handles. The wake event takes
// one handle, and kReservedLoopsForResources more are kept for built-in looped clips. Plain clips
// take no handle, so they are still created when the set is full.
TEST_P(WaitSetTest, FilesLeaveRoomOnlyForTheBuiltInLoopsAndTheLastLoopStillSustains) {
  ASSERT_EQ(OpenDevice(), S_OK);
  WriteFile("looped.wav", LoopedWav());
  SoundClip* last = nullptr;
  for (DWORD i = 0; i < GetParam().built_in_first; ++i) {
    // L"#4104" is the name these tests use for a built-in looped sound.
    ASSERT_EQ(device_.CreateClip(&last, L"#4104", 0, GUID_NULL, 1), S_OK) << i;
  }
  // 63 looped clips in all (the wake event takes the first handle), three of
  // them the built-in sounds' sustained ones.
  const DWORD file_loops =
      SoundDevice::kMaxWaitHandles - 1 - SoundDevice::kReservedLoopsForResources;
  for (DWORD i = 0; i < file_loops; ++i) {
    ASSERT_EQ(device_.CreateClip(&last, L"looped.wav", 0, GUID_NULL, 1), S_OK) << i;
  }
  // The pointer is set to a non-null value so the refusal can be seen to write nullptr.
  SoundClip* refused = reinterpret_cast<SoundClip*>(this);
  EXPECT_EQ(device_.CreateClip(&refused, L"looped.wav", 0, GUID_NULL, 1), E_OUTOFMEMORY);
  EXPECT_EQ(refused, nullptr);

  // Plain clips are not held back by a full wait set.
  WriteFile("click.wav", wav::Wav(10));
  SoundClip* plain = nullptr;
  EXPECT_EQ(device_.CreateClip(&plain, L"click.wav", 0, GUID_NULL, 1), S_OK);

  // The module's own looped sounds take the places kept for them, up to 63 loops.
  for (DWORD i = GetParam().built_in_first; i < SoundDevice::kReservedLoopsForResources; ++i) {
    ASSERT_EQ(device_.CreateClip(&last, L"#4104", 0, GUID_NULL, 1), S_OK) << i;
  }
  refused = reinterpret_cast<SoundClip*>(this);
  EXPECT_EQ(device_.CreateClip(&refused, L"#4104", 0, GUID_NULL, 1), E_OUTOFMEMORY);
  EXPECT_EQ(refused, nullptr);
  // One looped clip is counted for each handle but the wake event's.
  EXPECT_EQ(device_.clip_count(), (SoundDevice::kMaxWaitHandles - 1) + 1);  // and the plain one

  // The last handle of the wait set works like the first.
  last->Play(0, 0, 0, -1, 0);
  // The clip plays a full attack and then five loop lengths. The clip whose event holds the last
  // handle must still be sent back to the loop start on each pass, so it ends inside [loop start,
  // loop end).
  AdvanceBytes(kDataSize + 5 * (kLoopEnd - kLoopStart));
  EXPECT_TRUE(last->IsPlaying());
  EXPECT_GE(Position(last), kLoopStart);
  EXPECT_LT(Position(last), kLoopEnd);
}

// Zero, one or all three built-in looped clips are made before the files' loops.
INSTANTIATE_TEST_SUITE_P(Orders, WaitSetTest,
                         ::testing::Values(RoomCase{"files_first", 0},
                                           RoomCase{"one_built_in_first", 1},
                                           RoomCase{"built_in_first", 3}),
                         RoomCaseName);

// ---- Clips over one sound's data ----------------------------------------------------

TEST_F(DeviceTest, DataLimitRefusesALargerSoundBeforeAnyBuffer) {
  // The sixth argument limits the data size. A limit one byte short of 2000 is refused with
  // E_OUTOFMEMORY before any buffer bytes exist, and a limit of exactly 2000 is enough.
  ASSERT_EQ(OpenDevice(), S_OK);
  WriteFile("long.wav", wav::Wav(1000));
  SoundClip* clip = reinterpret_cast<SoundClip*>(this);
  EXPECT_EQ(device_.CreateClip(&clip, L"long.wav", 0, GUID_NULL, 1, kDataSize - 1), E_OUTOFMEMORY);
  EXPECT_EQ(clip, nullptr);
  EXPECT_EQ(platform::sound_buffer_bytes(), 0u);
  EXPECT_EQ(device_.CreateClip(&clip, L"long.wav", 0, GUID_NULL, 1, kDataSize), S_OK);
}

// DuplicateClip builds a clip over the original's data without reading the file again. The
// duplicate still holds the 1000-frame ramp after a.wav is rewritten with 10 frames. The duplicate
// starts at volume 0, and its volume and play position are its own.
TEST_F(DeviceTest, DuplicateClipSharesTheDataWithItsOwnVolumeAndPosition) {
  ASSERT_EQ(OpenDevice(), S_OK);
  SoundClip* original = Create("a.wav", wav::Wav(1000));
  ASSERT_NE(original, nullptr);
  original->SetVolume(-600);
  // Not read again: a changed file does not reach the duplicate.
  WriteFile("a.wav", wav::Wav(10));
  SoundClip* duplicate = nullptr;
  ASSERT_EQ(device_.DuplicateClip(&duplicate, *original), S_OK);
  // Only one copy of the 2000 data bytes is counted for both clips.
  EXPECT_EQ(platform::sound_buffer_bytes(), kDataSize);
  EXPECT_EQ(Contents(duplicate), wav::Ramp16(1000));
  EXPECT_EQ(device_.clip_count(), 2u);

  EXPECT_EQ(Volume(duplicate), 0);
  duplicate->SetVolume(-300);
  EXPECT_EQ(Volume(original), -600);
  EXPECT_EQ(Volume(duplicate), -300);

  original->Play(0, 0, 0, -1, 0);
  AdvanceBytes(500);
  duplicate->Play(0, 0, 0, -1, 0);
  AdvanceBytes(100);
  // The original has played 500 + 100 bytes, the duplicate only the last 100.
  EXPECT_EQ(Position(original), 600u);
  EXPECT_EQ(Position(duplicate), 100u);
  original->Stop();
  EXPECT_TRUE(duplicate->IsPlaying());
}

// A looped duplicate gets a loop event of its own, so it sustains while the original stays idle.
TEST_F(DeviceTest, DuplicateOfALoopedClipSustainsOnItsOwn) {
  ASSERT_EQ(OpenDevice(), S_OK);
  SoundClip* original = Create("looped.wav", LoopedWav());
  ASSERT_NE(original, nullptr);
  SoundClip* duplicate = nullptr;
  ASSERT_EQ(device_.DuplicateClip(&duplicate, *original), S_OK);
  ASSERT_TRUE(duplicate->is_looped());
  EXPECT_NE(duplicate->loop_event(), original->loop_event());

  duplicate->Play(0, 0, 0, -1, 0);
  AdvanceBytes(kDataSize + 5 * (kLoopEnd - kLoopStart));
  EXPECT_TRUE(duplicate->IsPlaying());
  EXPECT_GE(Position(duplicate), kLoopStart);
  EXPECT_LT(Position(duplicate), kLoopEnd);
  EXPECT_FALSE(original->IsPlaying());
}

// ---- The worker ----------------------------------------------------------------------

class WorkerTest : public DeviceTest {
 protected:
  // A looped clip is made and platform::wait_until_settled must succeed before any test acts, so
  // the worker starts each test settled.
  void SetUp() override {
    DeviceTest::SetUp();
    ASSERT_EQ(OpenDevice(), S_OK);
    clip_ = Create("looped.wav", LoopedWav());
    ASSERT_NE(clip_, nullptr);
    ASSERT_TRUE(platform::wait_until_settled());
  }

  // A loop end the worker was woken for just before the gauge thread acted:
  // it handles that pass only now.
  void LateLoopEnd() {
    // Signalling the loop event by hand makes the worker handle a loop-end pass only after Stop or
    // Play has already moved the cursor. The tests check that this late pass moves nothing.
    ASSERT_TRUE(SetEvent(clip_->loop_event()));
    ASSERT_TRUE(platform::wait_until_settled());
  }

  SoundClip* clip_ = nullptr;
};

// Stop in sustain leaves the cursor on the loop end, 1200, and the late pass must not send it back
// to 400. The tail then plays its 800 bytes, and the clip is still playing 2 bytes before the data
// ends and idle once they are played.
TEST_F(WorkerTest, PassHandledAfterStopLeavesTheTail) {
  clip_->Play(0, 0, 0, -1, 0);
  AdvanceBytes(1000);  // sustain
  clip_->Stop();
  ASSERT_EQ(Position(clip_), kLoopEnd);
  LateLoopEnd();
  EXPECT_EQ(Position(clip_), kLoopEnd);
  AdvanceBytes(kDataSize - kLoopEnd - 2);
  EXPECT_TRUE(clip_->IsPlaying());
  AdvanceBytes(2);
  EXPECT_FALSE(clip_->IsPlaying());  // the tail, never one more sustain pass
}

// After Stop at 1200, 600 bytes of tail put the cursor at 1800. Play then moves it to min(400,
// 2000 - 1800) = 200, and the late pass leaves it there. 1100 bytes later the cursor has passed
// 1200 by 100 and wrapped to 400 + 100.
TEST_F(WorkerTest, PassHandledAfterStopAndPlayLeavesTheAttack) {
  clip_->Play(0, 0, 0, -1, 0);
  AdvanceBytes(1000);
  clip_->Stop();
  AdvanceBytes(600);
  clip_->Play(0, 0, 0, -1, 0);
  ASSERT_EQ(Position(clip_), 200u);
  LateLoopEnd();
  EXPECT_EQ(Position(clip_), 200u);
  AdvanceBytes(kLoopEnd - 200 + 100);
  EXPECT_EQ(Position(clip_), kLoopStart + 100);  // sustained again
}

// Closing the clip's loop event leaves a dead handle in the wait set. Creating a second looped
// clip wakes the worker, its wait fails, and the worker thread ends.
TEST_F(WorkerTest, FailedWaitEndsTheWorker) {
  ASSERT_EQ(platform::live_thread_count(), 1);
  // A handle of the wait set that no longer exists makes every wait fail.
  ASSERT_TRUE(CloseHandle(clip_->loop_event()));
  SoundClip* second = Create("second.wav", LoopedWav());  // wakes the worker
  ASSERT_NE(second, nullptr);
  EXPECT_TRUE(platform::wait_until_settled());
  EXPECT_EQ(platform::live_thread_count(), 0);
}

// Close while a clip sustains must end the worker waiting for the loop end. It must also delete
// every clip, mark the device closed and leave the sound no longer playing.
TEST_F(WorkerTest, CloseEndsTheBlockedWorkerAndDeletesEveryClip) {
  clip_->Play(0, 0, 0, -1, 0);
  AdvanceBytes(1000);
  ASSERT_TRUE(platform::wait_until_settled());
  ASSERT_EQ(platform::live_thread_count(), 1);
  device_.Close();
  EXPECT_EQ(platform::live_thread_count(), 0);
  EXPECT_EQ(device_.clip_count(), 0u);
  EXPECT_FALSE(device_.is_open());
  EXPECT_FALSE(platform::is_sound_playing("looped.wav"));
}

}  // namespace
}  // namespace tarvik
