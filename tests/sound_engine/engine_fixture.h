// What the engine's tests share: a fresh stand-in platform, a working folder of
// their own for WAV files, an open device, and the virtual clock in bytes of the
// usual test sound (16-bit mono at 22,050 Hz: 44,100 bytes a second).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform_control.h"
#include "sound_device.h"
#include "wav_builder.h"

namespace tarvik {

class EngineTest : public ::testing::Test {
 protected:
  static constexpr std::uint64_t kTicksPerByte = platform::kTicksPerSecond / 44100;

  void SetUp() override {
    platform::reset();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = std::filesystem::temp_directory_path() /
              (std::string("tarvik_sound_engine_") + test->test_suite_name() + "_" + test->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    previous_folder_ = std::filesystem::current_path();
    // Sound names are file names relative to the working folder.
    std::filesystem::current_path(folder_);
  }

  void TearDown() override {
    device_.Close();
    EXPECT_EQ(platform::live_thread_count(), 0);
    std::filesystem::current_path(previous_folder_);
    std::filesystem::remove_all(folder_);
    platform::reset();
  }

  HRESULT OpenDevice() {
    return device_.Open(nullptr, DSSCL_NORMAL, FindWindowA("FS98MAIN", nullptr));
  }

  static std::wstring Wide(const std::string& name) {
    return std::wstring(name.begin(), name.end());
  }

  void WriteFile(const std::string& name, const wav::Bytes& bytes) {
    std::ofstream out(folder_ / name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  // Writes the WAV under `name` and makes a clip of it (null when none results).
  SoundClip* Create(const std::string& name, const wav::Bytes& bytes,
                    DWORD flags = DSBCAPS_CTRLVOLUME, HRESULT* result = nullptr) {
    WriteFile(name, bytes);
    SoundClip* clip = nullptr;
    const HRESULT hr = device_.CreateClip(&clip, Wide(name).c_str(), flags, GUID_NULL, 1);
    if (result != nullptr) *result = hr;
    return clip;
  }

  static DWORD Position(const SoundClip* clip, DWORD buffer = 0) {
    DWORD play = 0;
    clip->buffer(buffer)->GetCurrentPosition(&play, nullptr);
    return play;
  }

  static LONG Volume(const SoundClip* clip) {
    LONG volume = 0;
    clip->buffer(0)->GetVolume(&volume);
    return volume;
  }

  static void AdvanceBytes(std::uint64_t bytes) { platform::advance_clock(bytes * kTicksPerByte); }

  // The buffer's bytes, as a listener would get them.
  static wav::Bytes Contents(const SoundClip* clip, DWORD buffer = 0) {
    void* locked = nullptr;
    DWORD size = 0;
    if (FAILED(clip->buffer(buffer)->Lock(0, clip->data_size(), &locked, &size, nullptr, nullptr,
                                          0))) {
      return {};
    }
    const auto* bytes = static_cast<const std::uint8_t*>(locked);
    wav::Bytes copy(bytes, bytes + size);
    clip->buffer(buffer)->Unlock(locked, size, nullptr, 0);
    return copy;
  }

  SoundDevice device_;
  std::filesystem::path folder_;
  std::filesystem::path previous_folder_;
};

}  // namespace tarvik
