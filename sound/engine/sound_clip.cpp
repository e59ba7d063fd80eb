#include "sound_clip.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace tarvik {
namespace {

bool BufferPlays(IDirectSoundBuffer* buffer) {
  DWORD status = 0;
  return SUCCEEDED(buffer->GetStatus(&status)) && (status & DSBSTATUS_PLAYING) != 0;
}

// S_OK when the buffer had been lost and is usable again (its data is gone),
// S_FALSE when it was not lost, else the error that keeps it lost. One try, no
// wait: while another program holds the device the gauge thread goes on at
// once, and a later play tries again.
HRESULT RestoreIfLost(IDirectSoundBuffer* buffer) {
  DWORD status = 0;
  HRESULT hr = buffer->GetStatus(&status);
  if (FAILED(hr)) return hr;
  if ((status & DSBSTATUS_BUFFERLOST) == 0) return S_FALSE;
  hr = buffer->Restore();
  return SUCCEEDED(hr) ? S_OK : hr;
}

}  // namespace

SoundClip::SoundClip(std::unique_ptr<IDirectSoundBuffer*[]> buffers, DWORD buffer_count,
                     std::shared_ptr<WaveReader> reader, DWORD flags)
    : data_size_(reader->data_size()),
      reader_(std::move(reader)),
      buffer_count_(buffer_count),
      buffers_(std::move(buffers)),
      flags_(flags) {}

SoundClip::~SoundClip() {
  if (notify_ != nullptr) notify_->Release();
  if (loop_event_ != nullptr) CloseHandle(loop_event_);
  for (DWORD i = 0; i < buffer_count_; ++i) {
    if (buffers_[i] != nullptr) buffers_[i]->Release();
  }
}

HRESULT SoundClip::Prepare(DWORD buffers_to_fill) {
  if (const std::optional<LoopRegion> loop = reader_->sustain_loop()) {
    HRESULT hr =
        buffers_[0]->QueryInterface(IID_IDirectSoundNotify, reinterpret_cast<void**>(&notify_));
    if (FAILED(hr)) return hr;
    loop_event_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (loop_event_ == nullptr) return E_FAIL;
    loop_start_ = loop->start;
    loop_end_ = loop->end;
    notify_position_ = {loop_end_, loop_event_};
  }
  for (DWORD i = 0; i < std::min(buffers_to_fill, buffer_count_); ++i) {
    HRESULT hr = Fill(buffers_[i], false);
    if (FAILED(hr)) return hr;
  }
  return S_OK;
}

HRESULT SoundClip::Fill(IDirectSoundBuffer* buffer, bool repeat) {
  HRESULT hr = RestoreIfLost(buffer);
  if (FAILED(hr)) return hr;

  void* locked = nullptr;
  DWORD locked_size = 0;
  hr = buffer->Lock(0, data_size_, &locked, &locked_size, nullptr, nullptr, 0);
  if (FAILED(hr)) return hr;
  BYTE* bytes = static_cast<BYTE*>(locked);

  DWORD filled = 0;
  hr = reader_->Rewind();
  if (SUCCEEDED(hr)) hr = reader_->Read(bytes, locked_size, &filled);
  // With repeat the sound is read again until the buffer is full; a pass that
  // reads nothing ends it, so a broken reader cannot hold the fill.
  while (SUCCEEDED(hr) && repeat && filled > 0 && filled < locked_size) {
    DWORD pass = 0;
    hr = reader_->Rewind();
    if (SUCCEEDED(hr)) hr = reader_->Read(bytes + filled, locked_size - filled, &pass);
    if (pass == 0) break;
    filled += pass;
  }
  const BYTE silence = reader_->format()->wBitsPerSample == 8 ? 0x80 : 0;
  std::memset(bytes + filled, silence, locked_size - filled);

  buffer->Unlock(locked, locked_size, nullptr, 0);
  return hr;
}

IDirectSoundBuffer* SoundClip::ChooseIdleBuffer() const {
  for (DWORD i = 0; i < buffer_count_; ++i) {
    if (!BufferPlays(buffers_[i])) return buffers_[i];
  }
  return buffers_[static_cast<DWORD>(std::rand()) % buffer_count_];
}

DWORD SoundClip::BlockAlign() const { return reader_->format()->nBlockAlign; }

HRESULT SoundClip::Play(DWORD flags, DWORD priority, LONG volume, LONG frequency, LONG pan) {
  if (buffer_count_ == 0) return CO_E_NOTINITIALIZED;
  IDirectSoundBuffer* buffer = is_looped() ? buffers_[0] : ChooseIdleBuffer();
  if (buffer == nullptr) return E_FAIL;

  HRESULT hr = RestoreIfLost(buffer);
  if (FAILED(hr)) return hr;
  if (hr == S_OK) {
    hr = Fill(buffer, false);
    if (FAILED(hr)) return hr;
  }

  if ((flags_ & DSBCAPS_CTRLVOLUME) != 0 && volume != 0) SetVolume(volume);
  if ((flags_ & DSBCAPS_CTRLFREQUENCY) != 0 && frequency != -1) {
    hr = buffer->SetFrequency(static_cast<DWORD>(frequency));
    if (FAILED(hr)) return hr;
  }
  if ((flags_ & DSBCAPS_CTRLPAN) != 0) {
    hr = buffer->SetPan(pan);
    if (FAILED(hr)) return hr;
  }

  if (is_looped()) return PlayLooped(flags, priority);
  buffer->SetCurrentPosition(0);
  return buffer->Play(0, priority, flags);
}

HRESULT SoundClip::PlayLooped(DWORD flags, DWORD priority) {
  IDirectSoundBuffer* buffer = buffers_[0];
  std::lock_guard lock(loop_mutex_);
  if (!BufferPlays(buffer)) {
    // Idle: from wherever the cursor stands (the start, or where a tail ended).
    notify_->SetNotificationPositions(1, &notify_position_);
    sustaining_ = true;
    return buffer->Play(0, priority, flags);
  }
  DWORD position = 0;
  HRESULT hr = buffer->GetCurrentPosition(&position, nullptr);
  if (FAILED(hr)) return hr;
  const bool in_release = !sustaining_ || position > loop_end_;
  if (!in_release) return S_OK;  // attack or sustain: it goes on as it is

  // Release tail: start the attack again where as much is left of it as was
  // left of the tail.
  buffer->Stop();
  notify_->SetNotificationPositions(1, &notify_position_);
  const DWORD mirrored = data_size_ - std::min(position, data_size_);
  buffer->SetCurrentPosition(AlignDown(std::min(loop_start_, mirrored)));
  sustaining_ = true;
  return buffer->Play(0, priority, flags);
}

HRESULT SoundClip::PlayIfIdle(DWORD flags, DWORD priority, LONG volume, LONG frequency, LONG pan) {
  if (IsPlaying()) return S_OK;
  return Play(flags, priority, volume, frequency, pan);
}

HRESULT SoundClip::Stop() {
  if (buffer_count_ == 0) return CO_E_NOTINITIALIZED;
  if (is_looped()) return StopLooped();
  HRESULT result = S_OK;
  for (DWORD i = 0; i < buffer_count_; ++i) result |= buffers_[i]->Stop();
  return result;
}

HRESULT SoundClip::StopLooped() {
  IDirectSoundBuffer* buffer = buffers_[0];
  std::lock_guard lock(loop_mutex_);
  // From here on the worker leaves the cursor alone, even for a pass it is
  // already handling.
  sustaining_ = false;
  ResetEvent(loop_event_);
  if (!BufferPlays(buffer)) return S_OK;

  buffer->Stop();
  DWORD position = 0;
  buffer->GetCurrentPosition(&position, nullptr);
  notify_->SetNotificationPositions(0, nullptr);

  DWORD tail_start = position;
  if (position < loop_start_) {
    // Attack: into the tail at the mirrored point, at least two frames past the
    // loop end, and never past the last frame.
    tail_start = data_size_ - position;
    if (tail_start < loop_end_) tail_start = loop_end_ + 2 * BlockAlign();
    tail_start = std::min(tail_start, data_size_ - BlockAlign());
  } else if (position < loop_end_) {
    tail_start = loop_end_;
  }
  buffer->SetCurrentPosition(AlignDown(tail_start));
  buffer->Play(0, 0, 0);
  return S_OK;
}

void SoundClip::OnLoopEnd() {
  IDirectSoundBuffer* buffer = buffers_[0];
  std::lock_guard lock(loop_mutex_);
  ResetEvent(loop_event_);
  if (!sustaining_) return;  // stopped: the tail plays to its end
  DWORD position = 0;
  if (FAILED(buffer->GetCurrentPosition(&position, nullptr))) return;
  // A pass signalled before a Stop and a new Play is stale: the cursor is back in the attack.
  if (position < loop_end_) return;
  buffer->SetCurrentPosition(loop_start_);
}

bool SoundClip::IsPlaying() const {
  for (DWORD i = 0; i < buffer_count_; ++i) {
    if (BufferPlays(buffers_[i])) return true;
  }
  return false;
}

HRESULT SoundClip::SetVolume(LONG volume) {
  if (volume == volume_) return S_FALSE;
  volume_ = volume;
  return muted_ ? S_OK : ApplyVolume(volume);
}

HRESULT SoundClip::Mute(LONG volume) {
  if (muted_) return S_FALSE;
  muted_ = true;
  return ApplyVolume(volume);
}

HRESULT SoundClip::Unmute() {
  if (!muted_) return S_FALSE;
  muted_ = false;
  return ApplyVolume(volume_);
}

HRESULT SoundClip::ApplyVolume(LONG volume) {
  if (buffer_count_ == 0) return CO_E_NOTINITIALIZED;
  // Every buffer, so that a clip sounds alike whichever buffer plays it.
  HRESULT result = S_OK;
  for (DWORD i = 0; i < buffer_count_; ++i) {
    HRESULT hr = buffers_[i]->SetVolume(volume);
    if (FAILED(hr)) result = hr;
  }
  return result;
}

DWORD SoundClip::AlignDown(DWORD position) const { return position - position % BlockAlign(); }

}  // namespace tarvik
