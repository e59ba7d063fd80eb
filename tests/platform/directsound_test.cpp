// The software DirectSound: creation and its failures, the play cursor on the
// virtual clock, looping, notifications, lost buffers, controls, naming, logs
// and the audio capture.
#include "directsound.h"

#include <cstring>
#include <fstream>
#include <iterator>

#include "test_support.h"

namespace tarvik::platform::testing {
namespace {

// 8-bit mono at 1000 Hz: one byte is one frame is one millisecond.
WAVEFORMATEX millisecond_format() { return WAVEFORMATEX{WAVE_FORMAT_PCM, 1, 1000, 1000, 1, 8, 0}; }

// SetUp resets the platform, creates a device and sets normal cooperation on the window found by
// that class name. It then drains the sound events so each test sees only the ones it causes.
class DirectSound : public ::testing::Test {
 protected:
  void SetUp() override {
    reset();
    ASSERT_EQ(DirectSoundCreate8(nullptr, &device_, nullptr), DS_OK);
    ASSERT_EQ(device_->SetCooperativeLevel(FindWindowA("FS98MAIN", nullptr), DSSCL_NORMAL), DS_OK);
    take_sound_events();
  }
  void TearDown() override {
    // Every buffer made or pushed into buffers_ is released before the device, and then reset
    // clears any failure switches and logs.
    for (IDirectSoundBuffer* buffer : buffers_) buffer->Release();
    if (device_ != nullptr) device_->Release();
    reset();
  }

  // format is taken by value, so desc points at a copy that lives through the create call. Each
  // buffer created is recorded so TearDown releases it even when an EXPECT fails.
  IDirectSoundBuffer* make(DWORD flags, DWORD bytes = 1000,
                           WAVEFORMATEX format = millisecond_format()) {
    DSBUFFERDESC desc{};
    desc.dwSize = sizeof desc;
    desc.dwFlags = flags;
    desc.dwBufferBytes = bytes;
    desc.lpwfxFormat = &format;
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(device_->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
    if (buffer != nullptr) buffers_.push_back(buffer);
    return buffer;
  }

  // Reads only the play cursor; the write cursor pointer is null.
  static DWORD position(IDirectSoundBuffer* buffer) {
    DWORD play = 0;
    EXPECT_EQ(buffer->GetCurrentPosition(&play, nullptr), DS_OK);
    return play;
  }
  static DWORD status(IDirectSoundBuffer* buffer) {
    DWORD value = 0;
    EXPECT_EQ(buffer->GetStatus(&value), DS_OK);
    return value;
  }
  // DSBLOCK_ENTIREBUFFER ignores the offset and size and locks all the bytes in one part, so a
  // single memset covers the whole buffer.
  static void fill(IDirectSoundBuffer* buffer, std::uint8_t value) {
    void* part = nullptr;
    DWORD bytes = 0;
    ASSERT_EQ(buffer->Lock(0, 0, &part, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
    std::memset(part, value, bytes);
    ASSERT_EQ(buffer->Unlock(part, bytes, nullptr, 0), DS_OK);
  }

  IDirectSound8* device_ = nullptr;
  std::vector<IDirectSoundBuffer*> buffers_;
};

// reset clears each failure switch before the next step, so each step fails only because of its
// own switch.
TEST(DirectSoundDevice, TheHostCanMakeEachStepFail) {
  reset();
  HWND window = FindWindowA("FS98MAIN", nullptr);
  IDirectSound8* device = nullptr;
  set_failure(Failure::sound_device, true);
  EXPECT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DSERR_NODRIVER);
  EXPECT_EQ(device, nullptr);
  reset();

  ASSERT_EQ(DirectSoundCreate8(nullptr, &device, nullptr), DS_OK);
  set_failure(Failure::cooperative_level, true);
  EXPECT_EQ(device->SetCooperativeLevel(window, DSSCL_NORMAL), DSERR_GENERIC);
  reset();
  // A null window is rejected even when no failure is switched on.
  EXPECT_EQ(device->SetCooperativeLevel(nullptr, DSSCL_NORMAL), DSERR_INVALIDPARAM);

  WAVEFORMATEX format = millisecond_format();
  DSBUFFERDESC desc{sizeof(DSBUFFERDESC), 0, 1000, 0, &format, GUID_NULL};
  IDirectSoundBuffer* buffer = nullptr;
  // The earlier failed SetCooperativeLevel does not count, so creating a buffer on this device is
  // still refused.
  EXPECT_EQ(device->CreateSoundBuffer(&desc, &buffer, nullptr), DSERR_PRIOLEVELNEEDED);
  ASSERT_EQ(device->SetCooperativeLevel(window, DSSCL_NORMAL), DS_OK);
  set_failure(Failure::buffer_creation, true);
  EXPECT_EQ(device->CreateSoundBuffer(&desc, &buffer, nullptr), DSERR_OUTOFMEMORY);
  reset();
  ASSERT_EQ(device->CreateSoundBuffer(&desc, &buffer, nullptr), DS_OK);
  set_failure(Failure::buffer_creation, true);
  IDirectSoundBuffer* copy = nullptr;
  EXPECT_EQ(device->DuplicateSoundBuffer(buffer, &copy), DSERR_OUTOFMEMORY);
  reset();
  buffer->Release();
  device->Release();
}

TEST_F(DirectSound, BufferDescriptionsAndFormatsAreChecked) {
  struct Case {
    const char* what;
    WAVEFORMATEX format;
    DWORD bytes;
    DWORD size;
    HRESULT result;
  };
  const WAVEFORMATEX good = millisecond_format();
  // The rows check that block align is channels times bits / 8 and that bytes per second is rate
  // times block align. For example, 16-bit mono needs a block of 2, so 1 fails; 22050 Hz at block
  // 2 needs 44100, so 22050 fails. A 50 Hz rate, a 3-byte buffer and a size field of 20 are also
  // rejected.
  const Case cases[] = {
      {"16-bit stereo",
       {WAVE_FORMAT_PCM, 2, 22050, 88200, 4, 16, 0},
       1000,
       sizeof(DSBUFFERDESC),
       DS_OK},
      {"not PCM", {3, 1, 22050, 88200, 4, 32, 0}, 1000, sizeof(DSBUFFERDESC), DSERR_BADFORMAT},
      {"24 bits",
       {WAVE_FORMAT_PCM, 1, 22050, 66150, 3, 24, 0},
       999,
       sizeof(DSBUFFERDESC),
       DSERR_BADFORMAT},
      {"3 channels",
       {WAVE_FORMAT_PCM, 3, 22050, 66150, 3, 8, 0},
       999,
       sizeof(DSBUFFERDESC),
       DSERR_BADFORMAT},
      {"wrong block",
       {WAVE_FORMAT_PCM, 1, 22050, 44100, 1, 16, 0},
       1000,
       sizeof(DSBUFFERDESC),
       DSERR_INVALIDPARAM},
      {"wrong rate",
       {WAVE_FORMAT_PCM, 1, 22050, 22050, 2, 16, 0},
       1000,
       sizeof(DSBUFFERDESC),
       DSERR_INVALIDPARAM},
      {"rate too low",
       {WAVE_FORMAT_PCM, 1, 50, 50, 1, 8, 0},
       1000,
       sizeof(DSBUFFERDESC),
       DSERR_INVALIDPARAM},
      {"too small", good, 3, sizeof(DSBUFFERDESC), DSERR_INVALIDPARAM},
      {"wrong size field", good, 1000, 20, DSERR_INVALIDPARAM},
  };
  for (const Case& c : cases) {
    WAVEFORMATEX format = c.format;
    DSBUFFERDESC desc{c.size, DSBCAPS_CTRLVOLUME, c.bytes, 0, &format, GUID_NULL};
    IDirectSoundBuffer* buffer = nullptr;
    EXPECT_EQ(device_->CreateSoundBuffer(&desc, &buffer, nullptr), c.result) << c.what;
    if (buffer != nullptr) buffers_.push_back(buffer);
  }
  // A missing format is rejected rather than defaulted.
  DSBUFFERDESC no_format{sizeof(DSBUFFERDESC), 0, 1000, 0, nullptr, GUID_NULL};
  IDirectSoundBuffer* buffer = nullptr;
  EXPECT_EQ(device_->CreateSoundBuffer(&no_format, &buffer, nullptr), DSERR_INVALIDPARAM);
}

TEST_F(DirectSound, TheCursorMovesWithTheClockAndStopsAtTheEnd) {
  IDirectSoundBuffer* once = make(0);
  IDirectSoundBuffer* looped = make(0);
  ASSERT_EQ(once->Play(0, 0, 0), DS_OK);
  ASSERT_EQ(looped->Play(0, 0, DSBPLAY_LOOPING), DS_OK);
  // At one byte per millisecond, 250 ms puts the cursor at byte 250.
  advance_clock_ms(250);
  EXPECT_EQ(position(once), 250u);
  EXPECT_EQ(status(once), DSBSTATUS_PLAYING);
  EXPECT_EQ(status(looped), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);

  // After 1250 ms in all, the 1000-byte one-shot buffer has ended, while the looped one wraps to
  // 1250 - 1000 = 250.
  advance_clock_ms(1000);
  EXPECT_EQ(status(once), 0u);
  EXPECT_EQ(position(once), 0u);  // a buffer that ran out rests at its start
  EXPECT_EQ(position(looped), 250u);
  EXPECT_EQ(status(looped), DSBSTATUS_PLAYING | DSBSTATUS_LOOPING);
  EXPECT_EQ(take_sound_events(),
            (std::vector<std::string>{"play buffer-1 flags=0 volume=0",
                                      "play buffer-2 flags=1 volume=0", "end buffer-1"}));
}

TEST_F(DirectSound, PlayStopAndPositionLeaveTheCursorWhereItIs) {
  // 16-bit stereo at 1000 Hz is 4 bytes per frame and 4000 bytes per second, so 100 ms moves the
  // cursor 400 bytes.
  IDirectSoundBuffer* buffer = make(0, 4000, {WAVE_FORMAT_PCM, 2, 1000, 4000, 4, 16, 0});
  buffer->Play(0, 0, 0);
  advance_clock_ms(100);
  buffer->Play(0, 0, 0);  // playing already: nothing moves
  EXPECT_EQ(position(buffer), 400u);
  buffer->Stop();
  advance_clock_ms(100);
  EXPECT_EQ(position(buffer), 400u);
  // 7 lies inside frame 1, bytes 4 to 7, so the cursor moves to 4.
  EXPECT_EQ(buffer->SetCurrentPosition(7), DS_OK);
  EXPECT_EQ(position(buffer), 4u);  // rounded down to a frame
  // The last valid offset is one byte short of the 4000-byte size.
  EXPECT_EQ(buffer->SetCurrentPosition(4000), DSERR_INVALIDPARAM);
  buffer->Play(0, 0, 0);
  advance_clock_ms(1);
  // One millisecond is one 4-byte frame, so the cursor goes from 4 to 8.
  EXPECT_EQ(position(buffer), 8u);
  EXPECT_EQ(buffer->Play(0, 1, 0), DSERR_INVALIDPARAM);  // priority needs LOCDEFER
}

TEST_F(DirectSound, ControlsNeedTheirFlags) {
  IDirectSoundBuffer* plain = make(0);
  IDirectSoundBuffer* controlled =
      make(DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLFREQUENCY | DSBCAPS_CTRLPAN);
  // Without the matching caps flag, each control is refused whatever the value.
  EXPECT_EQ(plain->SetVolume(-100), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->SetFrequency(2000), DSERR_CONTROLUNAVAIL);
  EXPECT_EQ(plain->SetPan(100), DSERR_CONTROLUNAVAIL);
  // Volume must be within -10000 to 0, pan must not exceed 10000, and frequency must be at least
  // 100 (99 is refused).
  EXPECT_EQ(controlled->SetVolume(1), DSERR_INVALIDPARAM);
  EXPECT_EQ(controlled->SetVolume(-10001), DSERR_INVALIDPARAM);
  EXPECT_EQ(controlled->SetPan(10001), DSERR_INVALIDPARAM);
  EXPECT_EQ(controlled->SetFrequency(99), DSERR_INVALIDPARAM);

  EXPECT_EQ(controlled->SetVolume(-10000), DS_OK);
  // Setting the same volume twice logs only one event.
  EXPECT_EQ(controlled->SetVolume(-10000), DS_OK);
  LONG volume = 0;
  EXPECT_EQ(controlled->GetVolume(&volume), DS_OK);
  EXPECT_EQ(volume, -10000);
  EXPECT_EQ(take_sound_events(), std::vector<std::string>{"volume buffer-2 -10000"});

  // At 2000 Hz the cursor moves twice as fast: 100 ms covers 200 bytes of the 1000 Hz format.
  EXPECT_EQ(controlled->SetFrequency(2000), DS_OK);
  controlled->Play(0, 0, DSBPLAY_LOOPING);
  advance_clock_ms(100);
  EXPECT_EQ(position(controlled), 200u);
  // DSBFREQUENCY_ORIGINAL returns to the format's own rate, 1000.
  EXPECT_EQ(controlled->SetFrequency(DSBFREQUENCY_ORIGINAL), DS_OK);
  DWORD frequency = 0;
  EXPECT_EQ(controlled->GetFrequency(&frequency), DS_OK);
  EXPECT_EQ(frequency, 1000u);
}

TEST_F(DirectSound, NotificationsFireOncePerPassAndNeverOnAJump) {
  IDirectSoundBuffer* plain = make(0);
  IDirectSoundNotify* notify = nullptr;
  // Only buffers made with DSBCAPS_CTRLPOSITIONNOTIFY hand out the notify interface.
  EXPECT_EQ(plain->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify)),
            E_NOINTERFACE);

  IDirectSoundBuffer* buffer = make(DSBCAPS_CTRLPOSITIONNOTIFY);
  ASSERT_EQ(buffer->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify)),
            S_OK);
  HANDLE at_600 = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  HANDLE at_stop = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  DSBPOSITIONNOTIFY positions[] = {{600, at_600}, {DSBPN_OFFSETSTOP, at_stop}};
  // An offset equal to the buffer size, 1000, is outside the buffer.
  DSBPOSITIONNOTIFY outside{1000, at_600};
  EXPECT_EQ(notify->SetNotificationPositions(1, &outside), DSERR_INVALIDPARAM);
  ASSERT_EQ(notify->SetNotificationPositions(2, positions), DS_OK);

  // Polls without waiting and resets the event, since these are manual-reset events and would
  // otherwise stay signalled.
  const auto fired = [](HANDLE event) {
    const bool set = WaitForSingleObject(event, 0) == WAIT_OBJECT_0;
    ResetEvent(event);
    return set;
  };
  buffer->Play(0, 0, DSBPLAY_LOOPING);
  EXPECT_EQ(notify->SetNotificationPositions(0, nullptr), DSERR_INVALIDCALL);  // while playing
  // The event fires exactly when the cursor reaches 600 ms, not a millisecond earlier, and again
  // only after a full 1000 ms loop.
  advance_clock_ms(599);
  EXPECT_FALSE(fired(at_600));
  advance_clock_ms(1);
  EXPECT_TRUE(fired(at_600));
  advance_clock_ms(999);
  EXPECT_FALSE(fired(at_600));
  advance_clock_ms(1);
  EXPECT_TRUE(fired(at_600));

  // Moving the cursor never signals, whether it jumps over 600 or lands on it. Playing on from
  // exactly 600 does not count as passing it either.
  buffer->SetCurrentPosition(100);  // a jump over the offset ...
  buffer->SetCurrentPosition(700);
  EXPECT_FALSE(fired(at_600));
  buffer->SetCurrentPosition(600);  // ... or onto it
  advance_clock_ms(10);
  EXPECT_FALSE(fired(at_600));

  // The stop notification fires both on an explicit Stop and when a non-looping play runs out.
  buffer->Stop();
  EXPECT_TRUE(fired(at_stop));
  buffer->Play(0, 0, 0);
  advance_clock_ms(1000);
  EXPECT_TRUE(fired(at_stop));  // ran out
  notify->Release();
  CloseHandle(at_600);
  CloseHandle(at_stop);
}

// A loop worker like the sound engine's: each time the loop end is passed it
// moves the cursor back to the loop start.
struct LoopWorker {
  // buffer, loop_start and the two events are only read by the worker after the thread starts.
  // stop is atomic because the test thread writes it while the worker reads it.
  IDirectSoundBuffer* buffer;
  HANDLE loop_end_event;
  HANDLE wake;
  DWORD loop_start;
  std::atomic<bool> stop{false};

  static DWORD WINAPI Main(LPVOID p) {
    auto& self = *static_cast<LoopWorker*>(p);
    const HANDLE handles[] = {self.wake, self.loop_end_event};
    while (!self.stop) {
      // Waits on both events. The index of the one that fired is used to reset it, and only the
      // loop-end event moves the cursor back.
      const DWORD which = WaitForMultipleObjects(2, handles, FALSE, INFINITE);
      ResetEvent(handles[which - WAIT_OBJECT_0]);
      if (which == WAIT_OBJECT_0 + 1) self.buffer->SetCurrentPosition(self.loop_start);
    }
    return 0;
  }
};

TEST_F(DirectSound, AWorkerKeepsTheCursorInItsLoopAtTheExactMoment) {
  IDirectSoundBuffer* buffer = make(DSBCAPS_CTRLPOSITIONNOTIFY);
  IDirectSoundNotify* notify = nullptr;
  ASSERT_EQ(buffer->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify)),
            S_OK);
  LoopWorker worker{buffer, CreateEventW(nullptr, TRUE, FALSE, nullptr),
                    CreateEventW(nullptr, TRUE, FALSE, nullptr), 200};
  DSBPOSITIONNOTIFY loop_end{600, worker.loop_end_event};
  ASSERT_EQ(notify->SetNotificationPositions(1, &loop_end), DS_OK);
  // The expected 400 ms below holds only if each rewind takes effect at the exact moment the
  // cursor passes 600, even though the worker runs on its own thread.
  HANDLE thread = CreateThread(nullptr, 0, &LoopWorker::Main, &worker, 0, nullptr);

  buffer->Play(0, 0, 0);
  advance_clock_ms(2000);
  // 600 ms to the loop end, then 1400 ms around 200..600: 3 passes and 200 ms.
  EXPECT_EQ(position(buffer), 400u);
  EXPECT_EQ(status(buffer), DSBSTATUS_PLAYING);

  // Setting wake after stop unblocks the wait so the loop sees stop. The thread is joined before
  // the events it waits on are closed.
  worker.stop = true;
  SetEvent(worker.wake);
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  CloseHandle(worker.wake);
  CloseHandle(worker.loop_end_event);
  notify->Release();
}

TEST_F(DirectSound, LostBuffersRefuseUntilRestoredAndComeBackEmpty) {
  IDirectSoundBuffer* buffer = make(0);
  fill(buffer, 0x42);
  buffer->Play(0, 0, DSBPLAY_LOOPING);
  // The name matches buffer-1 regardless of case, and the call returns the number of buffers lost.
  // With 2, the first two Restore calls still report the loss and the third succeeds.
  EXPECT_EQ(lose_sound_buffers("BUFFER-1", 2), 1);
  EXPECT_EQ(status(buffer), DSBSTATUS_BUFFERLOST);
  EXPECT_EQ(buffer->Play(0, 0, 0), DSERR_BUFFERLOST);
  void* part = nullptr;
  DWORD bytes = 0;
  EXPECT_EQ(buffer->Lock(0, 0, &part, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER),
            DSERR_BUFFERLOST);
  EXPECT_EQ(buffer->Restore(), DSERR_BUFFERLOST);
  EXPECT_EQ(buffer->Restore(), DSERR_BUFFERLOST);
  EXPECT_EQ(buffer->Restore(), DS_OK);
  // A restored buffer is stopped and its bytes are zeroed, so the 0x42 fill is gone.
  EXPECT_EQ(status(buffer), 0u);
  ASSERT_EQ(buffer->Lock(0, 0, &part, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
  EXPECT_EQ(static_cast<std::uint8_t*>(part)[0], 0);
  buffer->Unlock(part, bytes, nullptr, 0);
  EXPECT_EQ(lose_sound_buffers("nothing", 1), 0);
}

TEST_F(DirectSound, LockWrapsAroundTheEndOnlyIntoASecondPart) {
  IDirectSoundBuffer* buffer = make(0);
  void* first = nullptr;
  void* second = nullptr;
  DWORD first_bytes = 0;
  DWORD second_bytes = 0;
  // 200 bytes from 900 run past the 1000-byte end, so the lock needs a second part: 100 bytes at
  // 900 and 100 at the start, which puts the first pointer 900 past the second.
  EXPECT_EQ(buffer->Lock(900, 200, &first, &first_bytes, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
  ASSERT_EQ(buffer->Lock(900, 200, &first, &first_bytes, &second, &second_bytes, 0), DS_OK);
  EXPECT_EQ(first_bytes, 100u);
  EXPECT_EQ(second_bytes, 100u);
  EXPECT_EQ(static_cast<std::uint8_t*>(first) - static_cast<std::uint8_t*>(second), 900);
  // Only one lock may be held at a time.
  EXPECT_EQ(buffer->Lock(0, 10, &first, &first_bytes, nullptr, nullptr, 0), DSERR_INVALIDCALL);
  // Unlock must be given the same pointers that Lock returned, and once they are unlocked a second
  // unlock is an invalid call.
  EXPECT_EQ(buffer->Unlock(second, 100, nullptr, 0), DSERR_INVALIDPARAM);
  EXPECT_EQ(buffer->Unlock(first, 100, second, 100), DS_OK);
  EXPECT_EQ(buffer->Unlock(first, 100, second, 100), DSERR_INVALIDCALL);
  EXPECT_EQ(buffer->Lock(1000, 1, &first, &first_bytes, nullptr, nullptr, 0), DSERR_INVALIDPARAM);
}

TEST_F(DirectSound, DuplicatesShareTheBytesButNotTheCursor) {
  IDirectSoundBuffer* original = make(DSBCAPS_CTRLVOLUME);
  original->SetVolume(-300);
  fill(original, 0x11);
  IDirectSoundBuffer* copy = nullptr;
  // The copy starts with the original's volume and bytes, but its play cursor is its own: playing
  // the copy for 10 ms leaves the original at 0.
  ASSERT_EQ(device_->DuplicateSoundBuffer(original, &copy), DS_OK);
  buffers_.push_back(copy);
  LONG volume = 0;
  copy->GetVolume(&volume);
  EXPECT_EQ(volume, -300);
  void* part = nullptr;
  DWORD bytes = 0;
  ASSERT_EQ(copy->Lock(0, 1, &part, &bytes, nullptr, nullptr, 0), DS_OK);
  EXPECT_EQ(static_cast<std::uint8_t*>(part)[0], 0x11);
  copy->Unlock(part, bytes, nullptr, 0);
  copy->Play(0, 0, 0);
  advance_clock_ms(10);
  EXPECT_EQ(position(original), 0u);
  EXPECT_EQ(position(copy), 10u);

  IDirectSoundBuffer* effects = make(DSBCAPS_CTRLFX);
  // A buffer made with DSBCAPS_CTRLFX cannot be duplicated, and a null source is an invalid
  // parameter.
  EXPECT_EQ(device_->DuplicateSoundBuffer(effects, &copy), DSERR_INVALIDCALL);
  EXPECT_EQ(device_->DuplicateSoundBuffer(nullptr, &copy), DSERR_INVALIDPARAM);
}

// The name is the last component of the path as the caller wrote it.
TEST_F(DirectSound, BuffersAreNamedByWhatFilledThemAndEveryCallIsLogged) {
  ScratchFolder folder;
  // The file is written under one case and opened under another path; the open succeeds and 1000
  // bytes are read into the buffer.
  folder.write("Sound/Gear.wav", filled(1000, 0x80));
  HMMIO file = mmioOpenA(const_cast<LPSTR>("C:\\sound\\gear.wav"), nullptr, MMIO_ALLOCBUF);
  ASSERT_NE(file, nullptr);
  IDirectSoundBuffer* buffer = make(DSBCAPS_CTRLVOLUME);
  void* part = nullptr;
  DWORD bytes = 0;
  ASSERT_EQ(buffer->Lock(0, 0, &part, &bytes, nullptr, nullptr, DSBLOCK_ENTIREBUFFER), DS_OK);
  EXPECT_EQ(mmioRead(file, static_cast<HPSTR>(part), static_cast<LONG>(bytes)), 1000);
  buffer->Unlock(part, bytes, nullptr, 0);
  mmioClose(file, 0);

  EXPECT_FALSE(is_sound_playing("gear.wav"));
  buffer->Play(0, 0, DSBPLAY_LOOPING);
  // Names match regardless of case, and a buffer counts as playing only between Play and Stop.
  EXPECT_TRUE(is_sound_playing("GEAR.WAV"));
  buffer->Stop();
  EXPECT_FALSE(is_sound_playing("gear.wav"));
  EXPECT_EQ(take_sound_events(),
            (std::vector<std::string>{"play gear.wav flags=1 volume=0", "stop gear.wav"}));
  // take_sound_events drains the queue, so a second call right after returns nothing.
  EXPECT_TRUE(take_sound_events().empty());

  const auto log = sound_call_log();
  // Log entries show the buffer name, the priority and the flags in hex, followed by the result.
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "IDirectSoundBuffer::Play(gear.wav, priority=0, flags=0x1) -> DS_OK"),
            log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "DirectSoundCreate8() -> DS_OK"), log.end());
}

TEST_F(DirectSound, CaptureMixesWhatPlaysAtItsVolume) {
  ScratchFolder folder;
  const auto wav = folder.path() / "out.wav";
  IDirectSoundBuffer* loud = make(0);
  IDirectSoundBuffer* quiet = make(DSBCAPS_CTRLVOLUME);
  fill(loud, 0xC0);  // +0.5
  fill(quiet, 0xC0);
  quiet->SetVolume(-10000);
  ASSERT_TRUE(start_audio_capture(wav));
  loud->Play(0, 0, 0);
  quiet->Play(0, 0, DSBPLAY_LOOPING);
  advance_clock_ms(1500);
  finish_audio_capture();

  std::ifstream in(wav, std::ios::binary);
  const Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The capture is 16-bit stereo at 44100 Hz, 4 bytes per frame, after a 44-byte header: 1.5 s is
  // 66150 frames, or 264600 bytes.
  ASSERT_EQ(bytes.size(), 44u + 1500 * 44100 / 1000 * 4);
  const auto sample = [&](std::size_t frame) {
    std::int16_t value;
    std::memcpy(&value, bytes.data() + 44 + frame * 4, 2);
    return value;
  };
  // +0.5 of full scale in 16 bits is about 16383, and the tolerance of 2 leaves room for rounding.
  EXPECT_NEAR(sample(0), 16383, 2);  // the loud one, plus 1/100 000 of the quiet one
  EXPECT_NEAR(sample(44099), 16383, 2);
  // Frame 44100 is one second in, where the 1000-byte loud buffer at 1000 Hz has run out.
  EXPECT_NEAR(sample(44100), 0, 2);  // the loud one ran out after a second
}

}  // namespace
}  // namespace tarvik::platform::testing
