// The sound device: DirectSound, the registry of every clip it made (it owns and
// deletes them) and the worker thread that keeps sustain loops going.
#pragma once

#include <array>
#include <atomic>
#include <memory>

#include "directsound.h"
#include "sound_clip.h"
#include "win32.h"

namespace tarvik {

class SoundDevice {
 public:
  // One wait handle is the wake event; each further one is a looped clip's.
  static constexpr DWORD kMaxWaitHandles = 64;
  static constexpr DWORD kMaxClips = 1024;
  // Places kept for clips from the module's own resources (the built-in sounds:
  // 24 clips, three of them sustained) until those are made, so that sounds from
  // files cannot take them; files may use every other place.
  static constexpr DWORD kReservedClipsForResources = 24;
  static constexpr DWORD kReservedLoopsForResources = 3;

  SoundDevice();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // Built-in sounds are found in `module`'s resources; `window` gets the cooperative level.
  // A device opened before is closed first. On failure nothing stays open.
  HRESULT Open(HMODULE module, DWORD cooperative_level, HWND window);
  // 0 or DS_NO_VIRTUALIZATION on success; CO_E_NOTINITIALIZED without a device,
  // E_INVALIDARG, E_OUTOFMEMORY (also when the registry or wait set is full, or
  // the sound has more than `max_data_size` bytes of data), E_FAIL for no usable
  // PCM WAV, or the DirectSound error. `*clip` stays null unless the clip was
  // made; the device owns the clip until Close.
  HRESULT CreateClip(SoundClip** clip, const wchar_t* name, DWORD flags, GUID algorithm,
                     DWORD buffer_count, DWORD max_data_size = WaveReader::kMaxDataSize);
  // A further clip over `original`'s sound data, which is not read again: one
  // buffer duplicating the original's first, with its own volume (0 to begin
  // with), position and loop. Results as for CreateClip.
  HRESULT DuplicateClip(SoundClip** clip, const SoundClip& original);
  // Ends the worker, deletes every clip and releases the device.
  void Close();

  bool is_open() const { return ds_ != nullptr; }
  DWORD clip_count() const { return clip_count_; }

 private:
  static DWORD WINAPI WorkerMain(LPVOID device);
  void RunWorker();
  HRESULT CheckRoom(bool from_resource, bool looped) const;
  void Register(std::unique_ptr<SoundClip> clip, bool from_resource);
  // Prepares a clip just made and registers it; on failure it is deleted.
  HRESULT Adopt(std::unique_ptr<SoundClip> made, DWORD buffers_to_fill, bool from_resource,
                SoundClip** clip);

  IDirectSound8* ds_ = nullptr;
  HANDLE worker_ = nullptr;
  DWORD worker_id_ = 0;
  // Entries below wait_count_ are written before the count is raised and never
  // change while the worker runs.
  std::atomic<DWORD> wait_count_{0};
  std::array<HANDLE, kMaxWaitHandles> wait_handles_{};
  std::array<SoundClip*, kMaxWaitHandles> wait_clips_{};
  std::atomic<bool> stop_{false};
  DWORD clip_count_ = 0;
  std::array<std::unique_ptr<SoundClip>, kMaxClips> clips_;
  // Clips made from resources, and how many of them are looped.
  DWORD resource_clip_count_ = 0;
  DWORD resource_loop_count_ = 0;
  HMODULE module_ = nullptr;
  HWND window_ = nullptr;
};

}  // namespace tarvik
