// One sound, decoded whole into its DirectSound buffers. A clip whose WAV has a
// sustain loop plays its attack, repeats the loop while held (the device's worker
// rewinds it at each pass) and plays its release tail when stopped.
#pragma once

#include <memory>
#include <mutex>

#include "directsound.h"
#include "wave_reader.h"
#include "win32.h"

namespace tarvik {

class SoundDevice;

class SoundClip {
 public:
  virtual ~SoundClip();
  SoundClip(const SoundClip&) = delete;
  SoundClip& operator=(const SoundClip&) = delete;

  // Flags and priority go to the buffer's play call (1 = DSBPLAY_LOOPING);
  // volume 0 keeps the volume, frequency -1 keeps the frequency.
  HRESULT Play(DWORD flags, DWORD priority, LONG volume, LONG frequency, LONG pan);
  // 0 without doing anything while the clip plays, else Play.
  HRESULT PlayIfIdle(DWORD flags, DWORD priority, LONG volume, LONG frequency, LONG pan);
  // A looped clip goes on into its release tail; a plain clip stops where it is.
  HRESULT Stop();
  bool IsPlaying() const;

  // Volumes in hundredths of a decibel, 0 full, -10000 silent. Each answers
  // S_FALSE when nothing had to change.
  HRESULT SetVolume(LONG volume);
  // While muted, SetVolume only stores the wanted volume; Unmute applies it.
  HRESULT Mute(LONG volume);
  HRESULT Unmute();

  bool is_looped() const { return loop_event_ != nullptr; }
  DWORD data_size() const { return data_size_; }
  // Byte offsets of the sustain loop (0 for a plain clip).
  DWORD loop_start() const { return loop_start_; }
  DWORD loop_end() const { return loop_end_; }
  // The event the buffer signals at the loop end (null for a plain clip).
  HANDLE loop_event() const { return loop_event_; }
  DWORD buffer_count() const { return buffer_count_; }
  IDirectSoundBuffer* buffer(DWORD index) const { return buffers_[index]; }

 private:
  friend class SoundDevice;

  SoundClip(std::unique_ptr<IDirectSoundBuffer*[]> buffers, DWORD buffer_count,
            std::shared_ptr<WaveReader> reader, DWORD flags);
  // Fills the first `buffers_to_fill` buffers (the others share their bytes),
  // and for a WAV with a sustain loop prepares its loop event.
  HRESULT Prepare(DWORD buffers_to_fill);
  HRESULT Fill(IDirectSoundBuffer* buffer, bool repeat);
  IDirectSoundBuffer* ChooseIdleBuffer() const;
  HRESULT ApplyVolume(LONG volume);
  HRESULT PlayLooped(DWORD flags, DWORD priority);
  HRESULT StopLooped();
  // Called by the worker when the loop event fired: back to the loop start,
  // unless the clip was stopped meanwhile.
  void OnLoopEnd();
  DWORD BlockAlign() const;
  DWORD AlignDown(DWORD position) const;

  DWORD data_size_ = 0;
  // Shared by the clips over one sound's data; each refills its buffer from it.
  std::shared_ptr<WaveReader> reader_;
  DWORD buffer_count_ = 0;
  std::unique_ptr<IDirectSoundBuffer*[]> buffers_;
  DWORD flags_ = 0;
  LONG volume_ = 0;
  HANDLE loop_event_ = nullptr;
  DWORD loop_start_ = 0;
  DWORD loop_end_ = 0;
  DSBPOSITIONNOTIFY notify_position_{};
  IDirectSoundNotify* notify_ = nullptr;
  bool muted_ = false;

  // Orders the gauge thread's Play and Stop against the worker's rewind.
  std::mutex loop_mutex_;
  bool sustaining_ = false;  // guarded by loop_mutex_
};

}  // namespace tarvik
