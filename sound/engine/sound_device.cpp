/*
 * Owns the DirectSound device, the clips made through it, and one worker thread that rewinds
 * looped clips. Open creates the device, a wake event and the worker. CreateClip and DuplicateClip
 * build buffers, have the clip Prepare them, and Register it; registering a looped clip appends
 * its loop event to the handle set the worker waits on. Slot 0 of that set holds the wake event,
 * which Register and Close signal so the worker rereads the count or ends. Close joins the worker
 * before it destroys the clips.
 */
#include "sound_device.h"

#include <new>

namespace tarvik {
namespace {

// A looped clip's buffer reports its position to the worker.
constexpr DWORD kLoopBufferFlags =
    DSBCAPS_CTRLPOSITIONNOTIFY | DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_LOCSOFTWARE;

// Nulls each slot after releasing it, so a second run over the same array releases nothing twice.
void ReleaseBuffers(IDirectSoundBuffer** buffers, DWORD count) {
  for (DWORD i = 0; i < count; ++i) {
    if (buffers[i] != nullptr) buffers[i]->Release();
    buffers[i] = nullptr;
  }
}

}  // namespace

SoundDevice::SoundDevice() = default;

SoundDevice::~SoundDevice() { Close(); }

// A device already open is closed first, with all its clips. On success the worker runs with a
// wait set of one handle, the wake event.
HRESULT SoundDevice::Open(HMODULE module, DWORD cooperative_level, HWND window) {
  Close();
  module_ = module;
  window_ = window;

  // Nothing is kept until every part stands, so a failure leaves no half-open device.
  IDirectSound8* ds = nullptr;
  HRESULT hr = DirectSoundCreate8(nullptr, &ds, nullptr);
  if (FAILED(hr)) return hr;
  hr = ds->SetCooperativeLevel(window, cooperative_level);
  if (FAILED(hr)) {
    ds->Release();
    return hr;
  }
  // Manual reset: the event stays signalled until the worker resets it, so a wake sent before the
  // worker reaches its wait is not lost.
  HANDLE wake = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (wake == nullptr) {
    ds->Release();
    return E_FAIL;
  }
  wait_handles_[0] = wake;
  wait_clips_[0] = nullptr;
  wait_count_.store(1, std::memory_order_release);
  stop_.store(false, std::memory_order_release);
  worker_ = CreateThread(nullptr, 0, WorkerMain, this, 0, &worker_id_);
  if (worker_ == nullptr) {
    wait_count_.store(0, std::memory_order_release);
    wait_handles_[0] = nullptr;
    CloseHandle(wake);
    ds->Release();
    return E_FAIL;
  }
  ds_ = ds;
  return S_OK;
}

HRESULT SoundDevice::CreateClip(SoundClip** clip, const wchar_t* name, DWORD flags, GUID algorithm,
                                DWORD buffer_count, DWORD max_data_size) {
  if (ds_ == nullptr) return CO_E_NOTINITIALIZED;
  if (clip == nullptr || name == nullptr || buffer_count == 0) return E_INVALIDARG;
  *clip = nullptr;

  std::unique_ptr<WaveReader> reader(new (std::nothrow) WaveReader);
  if (reader == nullptr) return E_OUTOFMEMORY;
  HRESULT hr = reader->Open(name, module_);
  // Running out of memory is passed on as such. Any other open failure, an empty sound or a
  // non-PCM format becomes E_FAIL.
  if (hr == E_OUTOFMEMORY) return hr;
  if (FAILED(hr) || reader->data_size() == 0 || reader->format()->wFormatTag != WAVE_FORMAT_PCM) {
    return E_FAIL;
  }
  if (reader->data_size() > max_data_size) return E_OUTOFMEMORY;
  const bool looped = reader->sustain_loop().has_value();
  const bool from_resource = reader->from_resource();
  hr = CheckRoom(from_resource, looped);
  if (FAILED(hr)) return hr;

  DSBUFFERDESC desc{};
  desc.dwSize = sizeof(DSBUFFERDESC);
  // Only a looped clip gets the notify and position flags that the worker's rewind needs, on top
  // of the caller's flags.
  desc.dwFlags = looped ? flags | kLoopBufferFlags : flags;
  desc.dwBufferBytes = reader->data_size();
  desc.lpwfxFormat = const_cast<WAVEFORMATEX*>(reader->format());
  desc.guid3DAlgorithm = algorithm;

  std::unique_ptr<IDirectSoundBuffer*[]> buffers(new (std::nothrow)
                                                     IDirectSoundBuffer*[buffer_count]());
  if (buffers == nullptr) return E_OUTOFMEMORY;
  // Kept apart from hr because the first buffer's success code is what the caller gets back once
  // the clip is adopted.
  const HRESULT created = ds_->CreateSoundBuffer(&desc, &buffers[0], nullptr);
  if (FAILED(created)) return created;
  // Buffers with effects cannot be duplicated; each is made on its own.
  const bool own_buffers = (flags & DSBCAPS_CTRLFX) != 0;
  for (DWORD i = 1; i < buffer_count; ++i) {
    hr = own_buffers ? ds_->CreateSoundBuffer(&desc, &buffers[i], nullptr)
                     : ds_->DuplicateSoundBuffer(buffers[0], &buffers[i]);
    if (FAILED(hr)) {
      ReleaseBuffers(buffers.get(), buffer_count);
      return hr;
    }
  }

  std::unique_ptr<SoundClip> made(new (std::nothrow) SoundClip(std::move(buffers), buffer_count,
                                                               std::move(reader), desc.dwFlags));
  if (made == nullptr) {
    // The constructor never ran, so the buffers are still ours to release.
    ReleaseBuffers(buffers.get(), buffer_count);
    return E_OUTOFMEMORY;
  }
  // Duplicates share the first buffer's bytes; buffers made on their own need their own fill.
  hr = Adopt(std::move(made), own_buffers ? buffer_count : 1, from_resource, clip);
  return FAILED(hr) ? hr : created;
}

// Makes a one-buffer clip that shares the original's reader and, by duplication, its sound bytes,
// so nothing is filled. A looped original still gets the copy its own loop event and notify in
// Prepare.
HRESULT SoundDevice::DuplicateClip(SoundClip** clip, const SoundClip& original) {
  if (ds_ == nullptr) return CO_E_NOTINITIALIZED;
  if (clip == nullptr || original.buffer_count_ == 0) return E_INVALIDARG;
  *clip = nullptr;
  const bool from_resource = original.reader_->from_resource();
  HRESULT hr = CheckRoom(from_resource, original.is_looped());
  if (FAILED(hr)) return hr;

  std::unique_ptr<IDirectSoundBuffer*[]> buffers(new (std::nothrow) IDirectSoundBuffer*[1]());
  if (buffers == nullptr) return E_OUTOFMEMORY;
  hr = ds_->DuplicateSoundBuffer(original.buffers_[0], &buffers[0]);
  if (FAILED(hr)) return hr;
  // A duplicate starts at its original's volume; a new clip starts at 0.
  if ((original.flags_ & DSBCAPS_CTRLVOLUME) != 0) buffers[0]->SetVolume(0);

  std::unique_ptr<SoundClip> made(
      new (std::nothrow) SoundClip(std::move(buffers), 1, original.reader_, original.flags_));
  if (made == nullptr) {
    ReleaseBuffers(buffers.get(), 1);
    return E_OUTOFMEMORY;
  }
  return Adopt(std::move(made), 0, from_resource, clip);
}

// If Prepare fails, made goes out of scope and the clip's destructor releases its buffers and any
// loop event.
HRESULT SoundDevice::Adopt(std::unique_ptr<SoundClip> made, DWORD buffers_to_fill,
                           bool from_resource, SoundClip** clip) {
  const HRESULT hr = made->Prepare(buffers_to_fill);
  if (FAILED(hr)) return hr;
  // Registered first: the caller only ever sees a clip that the device owns.
  SoundClip* registered = made.get();
  Register(std::move(made), from_resource);
  *clip = registered;
  return S_OK;
}

// Example: if kReservedClipsForResources were 4 and 1 resource clip had been made, a file clip
// would be refused once clip_count_ + 3 reaches kMaxClips, while a resource clip only needs
// clip_count_ below kMaxClips. The loop check counts wait handles, the wake event included.
HRESULT SoundDevice::CheckRoom(bool from_resource, bool looped) const {
  // A clip from a file leaves free the places that resource clips not yet made still need.
  const auto still_needed = [from_resource](DWORD reserved, DWORD made) {
    return from_resource || made >= reserved ? 0 : reserved - made;
  };
  if (clip_count_ + still_needed(kReservedClipsForResources, resource_clip_count_) >= kMaxClips) {
    return E_OUTOFMEMORY;
  }
  if (looped && wait_count_.load(std::memory_order_relaxed) +
                        still_needed(kReservedLoopsForResources, resource_loop_count_) >=
                    kMaxWaitHandles) {
    return E_OUTOFMEMORY;
  }
  return S_OK;
}

// No bounds checks of its own: CheckRoom must have passed for this clip.
void SoundDevice::Register(std::unique_ptr<SoundClip> clip, bool from_resource) {
  SoundClip* registered = clip.get();
  clips_[clip_count_++] = std::move(clip);
  if (from_resource) ++resource_clip_count_;
  if (!registered->is_looped()) return;
  if (from_resource) ++resource_loop_count_;
  // The entry is complete before the worker may see it.
  const DWORD index = wait_count_.load(std::memory_order_relaxed);
  wait_handles_[index] = registered->loop_event_;
  wait_clips_[index] = registered;
  wait_count_.store(index + 1, std::memory_order_release);
  // Wakes the worker out of a wait begun with the old count, so it waits again with the new event
  // included.
  SetEvent(wait_handles_[0]);
}

// Joins the worker before resetting clips, so no OnLoopEnd runs on a destroyed clip and no wait
// holds a closed loop event. A second call finds nothing left to release.
void SoundDevice::Close() {
  if (worker_ != nullptr) {
    stop_.store(true, std::memory_order_release);
    SetEvent(wait_handles_[0]);
    WaitForSingleObject(worker_, INFINITE);
  }
  // Each clip's destructor releases its buffers and closes its loop event, all before ds_ is
  // released.
  for (DWORD i = 0; i < clip_count_; ++i) clips_[i].reset();
  clip_count_ = 0;
  resource_clip_count_ = 0;
  resource_loop_count_ = 0;
  if (ds_ != nullptr) {
    ds_->Release();
    ds_ = nullptr;
  }
  if (wait_handles_[0] != nullptr) CloseHandle(wait_handles_[0]);
  wait_handles_.fill(nullptr);
  wait_clips_.fill(nullptr);
  wait_count_.store(0, std::memory_order_release);
  if (worker_ != nullptr) {
    CloseHandle(worker_);
    worker_ = nullptr;
    worker_id_ = 0;
  }
}

DWORD WINAPI SoundDevice::WorkerMain(LPVOID device) {
  static_cast<SoundDevice*>(device)->RunWorker();
  return 0;
}

// Runs until stop_ is set or a wait fails. Each pass handles the lowest signalled handle only.
void SoundDevice::RunWorker() {
  while (!stop_.load(std::memory_order_acquire)) {
    // Acquire pairs with Register's release store, so the handle and clip at each index below
    // count are complete.
    const DWORD count = wait_count_.load(std::memory_order_acquire);
    const DWORD signalled = WaitForMultipleObjects(count, wait_handles_.data(), FALSE, INFINITE);
    // A failed wait would fail again at once: end rather than spin.
    if (signalled < WAIT_OBJECT_0 || signalled >= WAIT_OBJECT_0 + count) return;
    const DWORD index = signalled - WAIT_OBJECT_0;
    // Slot 0 is manual-reset, so leaving it set would make every later wait return at once.
    if (index == 0) {
      // Woken for a new clip or to stop: wait again on the current set.
      ResetEvent(wait_handles_[0]);
    } else {
      // The clip resets its own loop event under its lock and decides there whether to rewind.
      wait_clips_[index]->OnLoopEnd();
    }
  }
}

}  // namespace tarvik
