// DirectSound 8 in software. Buffers keep their bytes and a play cursor that the
// virtual clock moves; nothing is played aloud, but what plays can be mixed into
// a WAV file. One mutex guards every buffer; position notifications are signalled
// with it held (the kernel's lock is always taken after it, never before).
//
// Rules where the platform leaves a choice:
// - The play cursor moves in whole sample frames at the buffer's frequency; a
//   position set between frames is rounded down to a frame.
// - A notification fires when the moving cursor reaches its offset (rounded up
//   to a frame) from before it; setting the position never fires one, nor does
//   starting at the offset. Offset 0 of a looping buffer fires at each wrap.
// - A buffer without looping that reaches its end stops with its cursor at 0.
// - Lock offers one locked region at a time; while a buffer's bytes are locked
//   the mixer reads them as silence.
// - A restored buffer's bytes are cleared: its owner must fill it again.
// - The write cursor runs 10 ms ahead of a playing cursor.
#include "directsound.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <list>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <utility>

#include "bounded_log.h"
#include "internal.h"
#include "platform_control.h"

extern "C" {
// Defined with C linkage so that modules which declare these ids extern link against these
// definitions; QueryInterface compares them by value.
const GUID GUID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const GUID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const GUID IID_IDirectSound = {
    0x279AFA83, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
const GUID IID_IDirectSound8 = {
    0xC50A7E93, 0xF395, 0x4834, {0x9E, 0xF6, 0x7F, 0xA9, 0x9D, 0xE5, 0x09, 0x66}};
const GUID IID_IDirectSoundBuffer = {
    0x279AFA85, 0x4981, 0x11CE, {0xA5, 0x21, 0x00, 0x20, 0xAF, 0x0B, 0xE5, 0x60}};
const GUID IID_IDirectSoundBuffer8 = {
    0x6825A449, 0x7524, 0x4D82, {0x92, 0x0F, 0x50, 0xE3, 0x6A, 0xB3, 0xAB, 0x1E}};
const GUID IID_IDirectSoundNotify = {
    0xB0210783, 0x89CD, 0x11D0, {0xAF, 0x08, 0x00, 0xA0, 0xC9, 0x25, 0xCD, 0x16}};
}

namespace tarvik::platform {
namespace {

// The call log and the event list each keep this many lines.
constexpr std::size_t kKeptLogLines = 10000;
constexpr std::uint64_t kCaptureRate = 44100;
// 441000 / 44100 gives 10 ticks for each captured stereo frame.
constexpr std::uint64_t kTicksPerCaptureFrame = kTicksPerSecond / kCaptureRate;
// Stands for "no event ahead"; ticks_until_next_event returns it, and a minimum over buffers keeps
// it only when no buffer has an event.
constexpr std::uint64_t kNever = UINT64_MAX;

// ---- What filled a buffer -----------------------------------------------------

// A buffer created on a thread takes the name of the source last read there, if
// no buffer took it since; a fill (a read between Lock and Unlock) renames it.
thread_local std::string last_source;
// Set by a read and cleared by the first claim, so only one buffer takes a given source's name.
thread_local bool source_unclaimed = false;
// Counts reads on this thread; Unlock compares it with the count at Lock to tell whether the
// buffer was filled.
thread_local std::uint64_t read_count = 0;

// Hands the last source name to at most one caller; after that, it gives nothing until the next
// read.
std::optional<std::string> claim_source() {
  if (!source_unclaimed) return std::nullopt;
  source_unclaimed = false;
  return last_source;
}

// ---- Buffers ----------------------------------------------------------------

struct SharedBytes {
  std::vector<std::uint8_t> bytes;
  // Counts open locks over every buffer that shares these bytes; while it is above 0, mix_into
  // adds nothing for any of them.
  int locks = 0;
};

class SoundBuffer;

// Holds the state of the whole software device; every member is read and written under `mutex`.
struct Engine {
  std::mutex mutex;
  std::list<SoundBuffer*> buffers;
  // Gives unnamed buffers "buffer-N"; an id is used up by each buffer created, whether or not a
  // name is given.
  int next_buffer_id = 1;
  BoundedLog<std::string> log{kKeptLogLines};
  std::optional<std::ofstream> log_file;
  BoundedLog<std::string> events{kKeptLogLines};
  std::uint64_t now = 0;  // ticks the engine has been advanced by

  std::optional<std::ofstream> capture;
  // Capture frame k falls at capture_origin + k * 10 ticks on the engine's clock.
  std::uint64_t capture_origin = 0;
  std::uint64_t captured_frames = 0;

  // Kept until taken; a run that never takes them keeps only the latest.
  void add_event(std::string event) { events.add(std::move(event)); }

  // Each line is flushed as it is written, so the file stays complete up to the last call even if
  // the process ends.
  void write_log(std::string line) {
    if (log_file) *log_file << line << '\n' << std::flush;
    log.add(std::move(line));
  }
};

Engine& engine() {
  static Engine* instance = new Engine;  // outlives detached threads and late releases
  return *instance;
}

std::string hex(std::uint32_t value) {
  std::ostringstream out;
  out << "0x" << std::hex << value;
  return out.str();
}

// Codes not in the table are logged as hex.
std::string result_text(HRESULT result) {
  struct Named {
    HRESULT code;
    const char* name;
  };
  static constexpr Named kNames[] = {
      {DS_OK, "DS_OK"},
      {S_FALSE, "S_FALSE"},
      {DS_NO_VIRTUALIZATION, "DS_NO_VIRTUALIZATION"},
      {DSERR_ALLOCATED, "DSERR_ALLOCATED"},
      {DSERR_CONTROLUNAVAIL, "DSERR_CONTROLUNAVAIL"},
      {DSERR_INVALIDPARAM, "DSERR_INVALIDPARAM"},
      {DSERR_INVALIDCALL, "DSERR_INVALIDCALL"},
      {DSERR_GENERIC, "DSERR_GENERIC"},
      {DSERR_PRIOLEVELNEEDED, "DSERR_PRIOLEVELNEEDED"},
      {DSERR_OUTOFMEMORY, "DSERR_OUTOFMEMORY"},
      {DSERR_BADFORMAT, "DSERR_BADFORMAT"},
      {DSERR_UNSUPPORTED, "DSERR_UNSUPPORTED"},
      {DSERR_NODRIVER, "DSERR_NODRIVER"},
      {DSERR_ALREADYINITIALIZED, "DSERR_ALREADYINITIALIZED"},
      {DSERR_NOAGGREGATION, "DSERR_NOAGGREGATION"},
      {DSERR_BUFFERLOST, "DSERR_BUFFERLOST"},
      {DSERR_NOINTERFACE, "DSERR_NOINTERFACE"},
      {E_POINTER, "E_POINTER"},
  };
  for (const Named& named : kNames) {
    if (named.code == result) return named.name;
  }
  return hex(static_cast<std::uint32_t>(result));
}

// Builds one log line: "Interface::Method(name, args...) -> result".
class Call {
 public:
  // An empty target leaves the first argument without a leading comma: Call("X", "#4097").arg("a",
  // 1).done(DS_OK) logs "X(#4097, a=1) -> DS_OK".
  Call(std::string what, std::string_view target) : line_(std::move(what) + "(") {
    line_ += target;
    first_ = target.empty();
  }
  template <class T>
  Call& arg(std::string_view name, const T& value) {
    line_ += first_ ? "" : ", ";
    first_ = false;
    line_ += name;
    line_ += '=';
    // Text-like values are appended as they are; numbers go through to_string.
    if constexpr (std::is_convertible_v<T, std::string_view>) {
      line_ += value;
    } else {
      line_ += std::to_string(value);
    }
    return *this;
  }
  // Logs the call, then returns the result unchanged, so a method can end with `return
  // call.done(...)`.
  HRESULT done(HRESULT result) {
    engine().write_log(line_ + ") -> " + result_text(result));
    return result;
  }

 private:
  std::string line_;
  bool first_ = true;
};

// Gives the error for an unusable format, or nothing when the format is 8- or 16-bit PCM with one
// or two channels at an allowed rate.
std::optional<HRESULT> check_format(const WAVEFORMATEX* format) {
  if (format == nullptr) return DSERR_INVALIDPARAM;
  if (format->wFormatTag != WAVE_FORMAT_PCM) return DSERR_BADFORMAT;
  if (format->nChannels < 1 || format->nChannels > 2) return DSERR_BADFORMAT;
  if (format->wBitsPerSample != 8 && format->wBitsPerSample != 16) return DSERR_BADFORMAT;
  if (format->nSamplesPerSec < DSBFREQUENCY_MIN || format->nSamplesPerSec > DSBFREQUENCY_MAX) {
    return DSERR_INVALIDPARAM;
  }
  // The block size must be channels × bits / 8; for example, stereo 16-bit at 22050 Hz needs
  // nBlockAlign 4 and nAvgBytesPerSec 88200.
  const WORD block = static_cast<WORD>(format->nChannels * format->wBitsPerSample / 8);
  if (format->nBlockAlign != block || format->nAvgBytesPerSec != format->nSamplesPerSec * block) {
    return DSERR_INVALIDPARAM;
  }
  return std::nullopt;
}

// One object serves both interfaces; QueryInterface hands out the matching base pointer, and both
// share one reference count.
class SoundBuffer final : public IDirectSoundBuffer8, public IDirectSoundNotify {
 public:
  SoundBuffer(DWORD flags, const WAVEFORMATEX& format, std::shared_ptr<SharedBytes> bytes,
              std::string name)
      : flags_(flags), format_(format), bytes_(std::move(bytes)), name_(std::move(name)) {
    // cbSize is cleared, so GetFormat returns a plain PCM record with no extra size.
    format_.cbSize = 0;
    // Bytes after the last whole frame are never played: 1001 bytes at block 4 give 250 frames.
    // CreateSoundBuffer requires at least one block, so frames_ is at least 1, which the modulo
    // operations below rely on.
    frames_ = bytes_->bytes.size() / format_.nBlockAlign;
    frequency_ = format_.nSamplesPerSec;
  }

  // Called with the engine's lock held.
  static SoundBuffer* create(DWORD flags, const WAVEFORMATEX& format,
                             std::shared_ptr<SharedBytes> bytes, std::optional<std::string> name) {
    Engine& e = engine();
    const int id = e.next_buffer_id++;
    auto* buffer = new SoundBuffer(flags, format, std::move(bytes),
                                   name.value_or("buffer-" + std::to_string(id)));
    e.buffers.push_back(buffer);
    return buffer;
  }

  // The copy shares the bytes and name and takes volume, pan and frequency; its cursor, play state
  // and notifications start fresh.
  SoundBuffer* duplicate() const {
    SoundBuffer* copy = create(flags_, format_, bytes_, name_);
    copy->volume_ = volume_;
    copy->pan_ = pan_;
    copy->frequency_ = frequency_;
    return copy;
  }

  const std::string& name() const { return name_; }
  DWORD flags() const { return flags_; }
  bool playing() const { return playing_; }
  // Shared with its duplicates.
  const SharedBytes& bytes() const { return *bytes_; }

  // Stops the buffer without a "stop" event or stop notifications; Play and Lock fail until
  // Restore succeeds.
  void lose(int failing_restores) {
    lost_ = true;
    playing_ = false;
    failing_restores_ = failing_restores;
  }

  // ---- The clock ----

  // Ticks until the cursor reaches a notification or the end, if playing.
  std::uint64_t ticks_until_next_event() const {
    if (!playing_) return kNever;
    // A buffer without looping has its end as an event; a looping one has none.
    std::uint64_t frames_away = looping_ ? kNever : frames_ - frame_;
    for (const DSBPOSITIONNOTIFY& n : notifications_) {
      if (n.dwOffset == DSBPN_OFFSETSTOP) continue;
      const std::uint64_t target = notification_frame(n.dwOffset);
      if (target > frame_) {
        frames_away = std::min(frames_away, target - frame_);
      } else if (looping_) {
        frames_away = std::min(frames_away, target + frames_ - frame_);
      }
    }
    if (frames_away == kNever) return kNever;
    // Rounds the ticks up, so that after advancing this far the cursor has reached the frame. For
    // example, at 22050 Hz with fraction 0, one frame takes (441000 + 22049) / 22050 = 20 ticks.
    return (frames_away * kTicksPerSecond - fraction_ + frequency_ - 1) / frequency_;
  }

  void advance(std::uint64_t ticks) {
    if (!playing_) return;
    // The cursor advances by total / kTicksPerSecond whole frames, and the rest carries over. For
    // example, at 22050 Hz, 30 ticks give 661500, which is 1 frame plus a fraction of 220500, half
    // a frame.
    const std::uint64_t total = fraction_ + ticks * frequency_;
    fraction_ = total % kTicksPerSecond;
    const std::uint64_t start = frame_;
    std::uint64_t end = frame_ + total / kTicksPerSecond;
    const bool ran_out = !looping_ && end >= frames_;
    // The cursor is clamped to the end, so a notification at the end still fires while later wrap
    // positions do not.
    if (ran_out) end = frames_;
    for (const DSBPOSITIONNOTIFY& n : notifications_) {
      if (n.dwOffset != DSBPN_OFFSETSTOP && passes(n.dwOffset, start, end)) {
        detail::signal_event(n.hEventNotify);
      }
    }
    // Wraps a looping cursor that ran past the end; a buffer that ran out is set to 0 just below.
    frame_ = end % frames_;
    if (ran_out) {
      frame_ = 0;
      fraction_ = 0;
      halt("end");
    }
  }

  // Adds what this buffer sounds at `ticks_ahead` of now into a stereo sample.
  void mix_into(std::uint64_t ticks_ahead, float& left, float& right) const {
    if (!playing_ || bytes_->locks > 0) return;
    std::uint64_t at = frame_ + (fraction_ + ticks_ahead * frequency_) / kTicksPerSecond;
    if (at >= frames_) {
      if (!looping_) return;
      at %= frames_;
    }
    const std::uint8_t* frame = bytes_->bytes.data() + at * format_.nBlockAlign;
    const auto sample = [&](int channel) -> float {
      // 8-bit samples are unsigned, centred on 128; 16-bit samples are signed and copied in host
      // byte order.
      if (format_.wBitsPerSample == 8) return (frame[channel] - 128) / 128.0f;
      std::int16_t value;
      std::memcpy(&value, frame + 2 * channel, 2);
      return value / 32768.0f;
    };
    // Volume and pan are in hundredths of a decibel: volume -2000 gives a gain of 0.1, and pan
    // 2000 cuts the left side to 0.1 while the right stays full.
    const float gain = std::pow(10.0f, volume_ / 2000.0f);
    const float left_gain = pan_ > 0 ? std::pow(10.0f, -pan_ / 2000.0f) : 1.0f;
    const float right_gain = pan_ < 0 ? std::pow(10.0f, pan_ / 2000.0f) : 1.0f;
    const float l = sample(0);
    const float r = format_.nChannels == 2 ? sample(1) : l;
    left += l * gain * left_gain;
    right += r * gain * right_gain;
  }

  // ---- IUnknown ----

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    // The notify interface is given out only to buffers created with DSBCAPS_CTRLPOSITIONNOTIFY;
    // any other request gets E_NOINTERFACE.
    if (object == nullptr) return E_POINTER;
    std::lock_guard lock(engine().mutex);
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDirectSoundBuffer || iid == IID_IDirectSoundBuffer8) {
      *object = static_cast<IDirectSoundBuffer8*>(this);
    } else if (iid == IID_IDirectSoundNotify && (flags_ & DSBCAPS_CTRLPOSITIONNOTIFY) != 0) {
      *object = static_cast<IDirectSoundNotify*>(this);
    }
    Call call("IDirectSoundBuffer::QueryInterface", name_);
    // The log only tells the notify interface apart from the other ones.
    call.arg("interface", iid == IID_IDirectSoundNotify ? "IDirectSoundNotify" : "other");
    if (*object == nullptr) return call.done(E_NOINTERFACE);
    ++references_;
    return call.done(S_OK);
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  // The last Release removes the buffer from the engine's list under the lock before deleting it,
  // so the clock and the mixer never reach a freed buffer; a buffer still playing is logged as
  // stopped.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      std::lock_guard lock(engine().mutex);
      Call("IDirectSoundBuffer::Release", name_).done(S_OK);
      if (playing_) engine().add_event("stop " + name_);
      engine().buffers.remove(this);
      delete this;
    }
    return left;
  }

  // ---- IDirectSoundBuffer ----

  HRESULT STDMETHODCALLTYPE GetCaps(LPDSBCAPS caps) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::GetCaps", name_);
    // dwSize must equal sizeof(DSBCAPS), as with the platform's size-checked records.
    if (caps == nullptr || caps->dwSize != sizeof(DSBCAPS)) return call.done(DSERR_INVALIDPARAM);
    caps->dwFlags = flags_ | DSBCAPS_LOCSOFTWARE;
    caps->dwBufferBytes = static_cast<DWORD>(bytes_->bytes.size());
    caps->dwUnlockTransferRate = 0;
    caps->dwPlayCpuOverhead = 0;
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE GetCurrentPosition(LPDWORD play_cursor, LPDWORD write_cursor) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::GetCurrentPosition", name_);
    if (play_cursor == nullptr && write_cursor == nullptr) return call.done(DSERR_INVALIDPARAM);
    const DWORD play = static_cast<DWORD>(frame_ * format_.nBlockAlign);
    // The write cursor leads by frequency / 100 frames, which is 10 ms (220 frames at 22050 Hz),
    // and by at least 1 frame; when the buffer is not playing, it equals the play cursor.
    const std::uint64_t lead = playing_ ? std::max<std::uint64_t>(frequency_ / 100, 1) : 0;
    const DWORD write = static_cast<DWORD>((frame_ + lead) % frames_ * format_.nBlockAlign);
    if (play_cursor != nullptr) *play_cursor = play;
    if (write_cursor != nullptr) *write_cursor = write;
    call.arg("play", play);
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE GetFormat(LPWAVEFORMATEX format, DWORD size,
                                      LPDWORD size_written) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::GetFormat", name_);
    // A null format asks only for the size needed, which is written to size_written.
    if (format == nullptr) {
      if (size_written == nullptr) return call.done(DSERR_INVALIDPARAM);
      *size_written = sizeof(WAVEFORMATEX);
      return call.done(DS_OK);
    }
    if (size < sizeof(WAVEFORMATEX)) return call.done(DSERR_INVALIDPARAM);
    *format = format_;
    if (size_written != nullptr) *size_written = sizeof(WAVEFORMATEX);
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE GetVolume(LPLONG volume) override {
    return get_control("GetVolume", DSBCAPS_CTRLVOLUME, volume, volume_);
  }
  HRESULT STDMETHODCALLTYPE GetPan(LPLONG pan) override {
    return get_control("GetPan", DSBCAPS_CTRLPAN, pan, pan_);
  }
  HRESULT STDMETHODCALLTYPE GetFrequency(LPDWORD frequency) override {
    return get_control("GetFrequency", DSBCAPS_CTRLFREQUENCY, frequency,
                       static_cast<DWORD>(frequency_));
  }

  HRESULT STDMETHODCALLTYPE GetStatus(LPDWORD status) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::GetStatus", name_);
    if (status == nullptr) return call.done(DSERR_INVALIDPARAM);
    // A lost buffer reports only DSBSTATUS_BUFFERLOST, whatever its other state.
    if (lost_) {
      *status = DSBSTATUS_BUFFERLOST;
    } else {
      *status = (playing_ ? DSBSTATUS_PLAYING : 0) | (playing_ && looping_ ? DSBSTATUS_LOOPING : 0);
      if (playing_ && (flags_ & DSBCAPS_LOCDEFER) != 0) *status |= DSBSTATUS_LOCSOFTWARE;
    }
    call.arg("status", hex(*status));
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE Initialize(IDirectSound*, LPCDSBUFFERDESC) override {
    std::lock_guard lock(engine().mutex);
    return Call("IDirectSoundBuffer::Initialize", name_).done(DSERR_ALREADYINITIALIZED);
  }

  HRESULT STDMETHODCALLTYPE Lock(DWORD offset, DWORD bytes, LPVOID* part1, LPDWORD part1_bytes,
                                 LPVOID* part2, LPDWORD part2_bytes, DWORD flags) override {
    std::lock_guard lock(engine().mutex);
    const DWORD size = static_cast<DWORD>(bytes_->bytes.size());
    // DSBLOCK_FROMWRITECURSOR replaces the caller's offset with the write cursor, which is
    // computed as in GetCurrentPosition; DSBLOCK_ENTIREBUFFER replaces the length.
    if ((flags & DSBLOCK_FROMWRITECURSOR) != 0) {
      const std::uint64_t lead = playing_ ? std::max<std::uint64_t>(frequency_ / 100, 1) : 0;
      offset = static_cast<DWORD>((frame_ + lead) % frames_ * format_.nBlockAlign);
    }
    if ((flags & DSBLOCK_ENTIREBUFFER) != 0) bytes = size;
    Call call("IDirectSoundBuffer::Lock", name_);
    call.arg("offset", offset).arg("bytes", bytes).arg("flags", hex(flags));
    if (lost_) return call.done(DSERR_BUFFERLOST);
    // The offset must lie inside the buffer, and the length must be from 1 to the buffer size, so
    // at most one wrap is needed.
    if (part1 == nullptr || part1_bytes == nullptr || offset >= size || bytes == 0 ||
        bytes > size) {
      return call.done(DSERR_INVALIDPARAM);
    }
    if (locked_) return call.done(DSERR_INVALIDCALL);
    // A region that runs past the end wraps to the start: with size 1000, offset 800 and 500
    // bytes, the first part is 200 bytes and the second is 300 bytes from offset 0.
    const DWORD first = std::min(bytes, size - offset);
    const DWORD second = bytes - first;
    if (second > 0 && (part2 == nullptr || part2_bytes == nullptr)) {
      return call.done(DSERR_INVALIDPARAM);
    }
    lock1_ = bytes_->bytes.data() + offset;
    lock2_ = second > 0 ? bytes_->bytes.data() : nullptr;
    *part1 = lock1_;
    *part1_bytes = first;
    if (part2 != nullptr) *part2 = lock2_;
    if (part2_bytes != nullptr) *part2_bytes = second;
    lock1_bytes_ = first;
    lock2_bytes_ = second;
    locked_ = true;
    // The lock is counted in the shared bytes, so every duplicate reads as silence until Unlock.
    ++bytes_->locks;
    // Unlock uses this snapshot to tell whether a source was read on this thread while the lock
    // was held.
    reads_at_lock_ = read_count;
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE Play(DWORD reserved, DWORD priority, DWORD flags) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::Play", name_);
    call.arg("priority", priority).arg("flags", hex(flags));
    // A non-zero priority is accepted only for DSBCAPS_LOCDEFER buffers.
    if (reserved != 0 || (priority != 0 && (flags_ & DSBCAPS_LOCDEFER) == 0)) {
      return call.done(DSERR_INVALIDPARAM);
    }
    if (lost_) return call.done(DSERR_BUFFERLOST);
    // Playing a buffer that already plays keeps its cursor and only updates looping; a "play"
    // event is added each time.
    playing_ = true;
    looping_ = (flags & DSBPLAY_LOOPING) != 0;
    engine().add_event("play " + name_ + " flags=" + std::to_string(flags) +
                       " volume=" + std::to_string(volume_));
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE SetCurrentPosition(DWORD position) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::SetCurrentPosition", name_);
    call.arg("position", position);
    // Rounds down to a frame, so 1001 at block 4 gives frame 250. In a buffer with a partial last
    // frame that frame is frames_, which wraps to 0. Notifications never fire here.
    if (position >= bytes_->bytes.size()) return call.done(DSERR_INVALIDPARAM);
    frame_ = position / format_.nBlockAlign;
    if (frame_ >= frames_) frame_ = 0;
    fraction_ = 0;
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE SetFormat(LPCWAVEFORMATEX) override {
    std::lock_guard lock(engine().mutex);
    return Call("IDirectSoundBuffer::SetFormat", name_).done(DSERR_INVALIDCALL);
  }

  HRESULT STDMETHODCALLTYPE SetVolume(LONG volume) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::SetVolume", name_);
    call.arg("volume", volume);
    if ((flags_ & DSBCAPS_CTRLVOLUME) == 0) return call.done(DSERR_CONTROLUNAVAIL);
    if (volume < DSBVOLUME_MIN || volume > DSBVOLUME_MAX) return call.done(DSERR_INVALIDPARAM);
    // A "volume" event is added only when the value changes; the call is logged either way.
    if (volume != volume_) {
      engine().add_event("volume " + name_ + " " + std::to_string(volume));
    }
    volume_ = volume;
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE SetPan(LONG pan) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::SetPan", name_);
    call.arg("pan", pan);
    if ((flags_ & DSBCAPS_CTRLPAN) == 0) return call.done(DSERR_CONTROLUNAVAIL);
    if (pan < DSBPAN_LEFT || pan > DSBPAN_RIGHT) return call.done(DSERR_INVALIDPARAM);
    pan_ = pan;
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE SetFrequency(DWORD frequency) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::SetFrequency", name_);
    call.arg("frequency", frequency);
    if ((flags_ & DSBCAPS_CTRLFREQUENCY) == 0) return call.done(DSERR_CONTROLUNAVAIL);
    // DSBFREQUENCY_ORIGINAL goes back to the rate of the buffer's format.
    if (frequency == DSBFREQUENCY_ORIGINAL) frequency = format_.nSamplesPerSec;
    if (frequency < DSBFREQUENCY_MIN || frequency > DSBFREQUENCY_MAX) {
      return call.done(DSERR_INVALIDPARAM);
    }
    frequency_ = frequency;
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE Stop() override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::Stop", name_);
    // Stop on a stopped buffer adds no event and signals nothing; the cursor stays where it was.
    if (playing_) halt("stop");
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE Unlock(LPVOID part1, DWORD part1_bytes, LPVOID part2,
                                   DWORD part2_bytes) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::Unlock", name_);
    if (!locked_) return call.done(DSERR_INVALIDCALL);
    // The pointers must be the ones Lock gave, and the lengths no more than it gave.
    if (part1 != lock1_ || part1_bytes > lock1_bytes_ || (part2 != nullptr && part2 != lock2_) ||
        part2_bytes > lock2_bytes_) {
      return call.done(DSERR_INVALIDPARAM);
    }
    locked_ = false;
    --bytes_->locks;
    // When a read happened on this thread during the lock, the buffer takes that source's name; if
    // another buffer claimed it first, the name stays.
    if (read_count != reads_at_lock_) name_ = claim_source().value_or(name_);
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE Restore() override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundBuffer::Restore", name_);
    // Restoring a buffer that is not lost succeeds and leaves its bytes as they are.
    if (!lost_) return call.done(DS_OK);
    if (failing_restores_ > 0) {
      --failing_restores_;
      return call.done(DSERR_BUFFERLOST);
    }
    lost_ = false;
    // The bytes are shared, so this also silences every duplicate.
    std::fill(bytes_->bytes.begin(), bytes_->bytes.end(), 0);
    return call.done(DS_OK);
  }

  // ---- IDirectSoundBuffer8: effects are not offered ----

  HRESULT STDMETHODCALLTYPE SetFX(DWORD, LPDSEFFECTDESC, LPDWORD) override {
    return unsupported("SetFX");
  }
  HRESULT STDMETHODCALLTYPE AcquireResources(DWORD, DWORD, LPDWORD) override {
    return unsupported("AcquireResources");
  }
  HRESULT STDMETHODCALLTYPE GetObjectInPath(REFGUID, DWORD, REFGUID, LPVOID*) override {
    return unsupported("GetObjectInPath");
  }

  // ---- IDirectSoundNotify ----

  HRESULT STDMETHODCALLTYPE SetNotificationPositions(DWORD count,
                                                     LPCDSBPOSITIONNOTIFY positions) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSoundNotify::SetNotificationPositions", name_);
    call.arg("count", count);
    // At most four offsets are written to the log line.
    for (DWORD i = 0; positions != nullptr && i < count && i < 4; ++i) {
      call.arg("offset", positions[i].dwOffset);
    }
    if (playing_) return call.done(DSERR_INVALIDCALL);
    if (count > 0 && positions == nullptr) return call.done(DSERR_INVALIDPARAM);
    // Every offset is checked before the list is replaced, so a failing call keeps the old list; a
    // count of 0 clears it.
    for (DWORD i = 0; i < count; ++i) {
      if (positions[i].dwOffset != DSBPN_OFFSETSTOP &&
          positions[i].dwOffset >= bytes_->bytes.size()) {
        return call.done(DSERR_INVALIDPARAM);
      }
    }
    notifications_.assign(positions, positions + count);
    return call.done(DS_OK);
  }

 private:
  // Private, so a buffer is deleted only by its last Release. A lock still open at that point is
  // released, so that buffers sharing the bytes are mixed again.
  ~SoundBuffer() {
    if (locked_) --bytes_->locks;
  }

  // Rounds up to a frame and caps it at the end: offset 5 at block 4 gives frame 2.
  std::uint64_t notification_frame(DWORD offset) const {
    return std::min<std::uint64_t>((offset + format_.nBlockAlign - 1) / format_.nBlockAlign,
                                   frames_);
  }

  // Whether the cursor, moving from `start` to `end` (not wrapped), reaches the
  // offset's frame after `start`.
  bool passes(DWORD offset, std::uint64_t start, std::uint64_t end) const {
    std::uint64_t target = notification_frame(offset);
    if (looping_) {
      target %= frames_;
      if (target <= start) target += ((start - target) / frames_ + 1) * frames_;
    }
    return target > start && target <= end;
  }

  // Adds the event and signals every DSBPN_OFFSETSTOP notification, both for Stop and for reaching
  // the end.
  void halt(const char* event) {
    playing_ = false;
    engine().add_event(std::string(event) + " " + name_);
    for (const DSBPOSITIONNOTIFY& n : notifications_) {
      if (n.dwOffset == DSBPN_OFFSETSTOP) detail::signal_event(n.hEventNotify);
    }
  }

  template <class T, class V>
  HRESULT get_control(const char* method, DWORD flag, T* out, V value) {
    std::lock_guard lock(engine().mutex);
    Call call(std::string("IDirectSoundBuffer::") + method, name_);
    if ((flags_ & flag) == 0) return call.done(DSERR_CONTROLUNAVAIL);
    if (out == nullptr) return call.done(DSERR_INVALIDPARAM);
    *out = static_cast<T>(value);
    return call.done(DS_OK);
  }

  HRESULT unsupported(const char* method) {
    std::lock_guard lock(engine().mutex);
    return Call(std::string("IDirectSoundBuffer8::") + method, name_).done(DSERR_UNSUPPORTED);
  }

  std::atomic<ULONG> references_{1};
  DWORD flags_;
  WAVEFORMATEX format_;
  std::shared_ptr<SharedBytes> bytes_;
  std::string name_;
  std::uint64_t frames_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t fraction_ = 0;  // progress toward the next frame, in 1/kTicksPerSecond frames
  // The rate the cursor moves at, which SetFrequency can change away from the format's rate.
  std::uint64_t frequency_ = 0;
  bool playing_ = false;
  bool looping_ = false;
  bool lost_ = false;
  // How many more Restore calls answer DSERR_BUFFERLOST before one succeeds.
  int failing_restores_ = 0;
  // Hundredths of a decibel, from DSBVOLUME_MIN to 0.
  LONG volume_ = 0;
  LONG pan_ = 0;
  std::vector<DSBPOSITIONNOTIFY> notifications_;
  bool locked_ = false;
  void* lock1_ = nullptr;
  void* lock2_ = nullptr;
  DWORD lock1_bytes_ = 0;
  DWORD lock2_bytes_ = 0;
  std::uint64_t reads_at_lock_ = 0;
};

// Accepts only buffers this engine made, comparing each with its IDirectSoundBuffer base pointer;
// for anything else it gives null. The caller must hold the lock.
SoundBuffer* our_buffer(IDirectSoundBuffer* buffer) {
  for (SoundBuffer* known : engine().buffers) {
    if (static_cast<IDirectSoundBuffer*>(known) == buffer) return known;
  }
  return nullptr;
}

// ---- The device -----------------------------------------------------------------

class SoundDevice final : public IDirectSound8 {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
    if (object == nullptr) return E_POINTER;
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSound8::QueryInterface", "");
    *object = nullptr;
    if (iid == IID_IUnknown || iid == IID_IDirectSound || iid == IID_IDirectSound8) {
      *object = static_cast<IDirectSound8*>(this);
      ++references_;
      return call.done(S_OK);
    }
    return call.done(E_NOINTERFACE);
  }

  ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }

  // The lock is held only while logging; the device is not in any engine list, so it is deleted
  // outside the lock.
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --references_;
    if (left == 0) {
      {
        std::lock_guard lock(engine().mutex);
        Call("IDirectSound8::Release", "").done(S_OK);
      }
      delete this;
    }
    return left;
  }

  HRESULT STDMETHODCALLTYPE CreateSoundBuffer(LPCDSBUFFERDESC desc, IDirectSoundBuffer** buffer,
                                              LPUNKNOWN outer) override {
    std::lock_guard lock(engine().mutex);
    // The new buffer takes the name of the source last read on this thread. The claim is made
    // before any check, so a failed creation still uses up that source.
    const std::optional<std::string> source = claim_source();
    Call call("IDirectSound8::CreateSoundBuffer", source.value_or("?"));
    if (desc != nullptr) {
      call.arg("flags", hex(desc->dwFlags)).arg("bytes", desc->dwBufferBytes);
      if (desc->lpwfxFormat != nullptr) {
        const WAVEFORMATEX& f = *desc->lpwfxFormat;
        call.arg("format", std::to_string(f.wFormatTag) + "/" + std::to_string(f.nChannels) +
                               "ch/" + std::to_string(f.nSamplesPerSec) + "Hz/" +
                               std::to_string(f.wBitsPerSample) + "bit");
      }
    }
    // Checks run in this order: arguments, aggregation, cooperative level, injected failure,
    // record size, primary buffer, location flags, format, and size.
    if (buffer == nullptr || desc == nullptr) return call.done(DSERR_INVALIDPARAM);
    *buffer = nullptr;
    if (outer != nullptr) return call.done(DSERR_NOAGGREGATION);
    // A device whose SetCooperativeLevel has not yet succeeded answers DSERR_PRIOLEVELNEEDED.
    if (level_ == 0) return call.done(DSERR_PRIOLEVELNEEDED);
    if (detail::fails(Failure::buffer_creation)) return call.done(DSERR_OUTOFMEMORY);
    if (desc->dwSize != sizeof(DSBUFFERDESC)) return call.done(DSERR_INVALIDPARAM);
    if ((desc->dwFlags & DSBCAPS_PRIMARYBUFFER) != 0) return call.done(DSERR_UNSUPPORTED);
    if ((desc->dwFlags & DSBCAPS_LOCHARDWARE) != 0 && (desc->dwFlags & DSBCAPS_LOCSOFTWARE) != 0) {
      return call.done(DSERR_INVALIDPARAM);
    }
    if (auto bad = check_format(desc->lpwfxFormat)) return call.done(*bad);
    if (desc->dwBufferBytes < DSBSIZE_MIN || desc->dwBufferBytes > DSBSIZE_MAX ||
        desc->dwBufferBytes < desc->lpwfxFormat->nBlockAlign) {
      return call.done(DSERR_INVALIDPARAM);
    }
    auto bytes = std::make_shared<SharedBytes>();
    // A new buffer starts as zeros until its owner locks and fills it.
    bytes->bytes.assign(desc->dwBufferBytes, 0);
    *buffer = SoundBuffer::create(desc->dwFlags, *desc->lpwfxFormat, std::move(bytes), source);
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE GetCaps(LPDSCAPS) override { return unsupported("GetCaps"); }

  HRESULT STDMETHODCALLTYPE DuplicateSoundBuffer(IDirectSoundBuffer* original,
                                                 IDirectSoundBuffer** duplicate) override {
    std::lock_guard lock(engine().mutex);
    // The original must be a buffer of this engine; a foreign pointer is logged as "?" and
    // rejected.
    SoundBuffer* source = our_buffer(original);
    Call call("IDirectSound8::DuplicateSoundBuffer", source != nullptr ? source->name() : "?");
    if (source == nullptr || duplicate == nullptr) return call.done(DSERR_INVALIDPARAM);
    *duplicate = nullptr;
    // Buffers created with effects control cannot be duplicated.
    if ((source->flags() & DSBCAPS_CTRLFX) != 0) return call.done(DSERR_INVALIDCALL);
    if (detail::fails(Failure::buffer_creation)) return call.done(DSERR_OUTOFMEMORY);
    *duplicate = source->duplicate();
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE SetCooperativeLevel(HWND window, DWORD level) override {
    std::lock_guard lock(engine().mutex);
    Call call("IDirectSound8::SetCooperativeLevel", "");
    // The window pointer is cut to 32 bits for the log line only.
    call.arg("window", hex(static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(window))))
        .arg("level", level);
    if (detail::fails(Failure::cooperative_level)) return call.done(DSERR_GENERIC);
    // Only the host's main window and levels from DSSCL_NORMAL to DSSCL_WRITEPRIMARY are accepted.
    if (!detail::is_main_window(window) || level < DSSCL_NORMAL || level > DSSCL_WRITEPRIMARY) {
      return call.done(DSERR_INVALIDPARAM);
    }
    level_ = level;
    return call.done(DS_OK);
  }

  HRESULT STDMETHODCALLTYPE Compact() override {
    std::lock_guard lock(engine().mutex);
    return Call("IDirectSound8::Compact", "").done(DS_OK);
  }
  HRESULT STDMETHODCALLTYPE GetSpeakerConfig(LPDWORD) override {
    return unsupported("GetSpeakerConfig");
  }
  HRESULT STDMETHODCALLTYPE SetSpeakerConfig(DWORD) override {
    return unsupported("SetSpeakerConfig");
  }
  HRESULT STDMETHODCALLTYPE Initialize(LPCGUID) override {
    std::lock_guard lock(engine().mutex);
    return Call("IDirectSound8::Initialize", "").done(DSERR_ALREADYINITIALIZED);
  }
  HRESULT STDMETHODCALLTYPE VerifyCertification(LPDWORD) override {
    return unsupported("VerifyCertification");
  }

 private:
  ~SoundDevice() = default;

  HRESULT unsupported(const char* method) {
    std::lock_guard lock(engine().mutex);
    return Call(std::string("IDirectSound8::") + method, "").done(DSERR_UNSUPPORTED);
  }

  std::atomic<ULONG> references_{1};
  DWORD level_ = 0;  // no cooperative level set yet
};

// ---- Capture into a WAV file ------------------------------------------------------

void write_u32(std::ofstream& out, std::uint32_t value) {
  out.write(reinterpret_cast<const char*>(&value), 4);
}

void write_u16(std::ofstream& out, std::uint16_t value) {
  out.write(reinterpret_cast<const char*>(&value), 2);
}

// Writes the 44-byte header from offset 0 again each time; the RIFF size is 36 plus the data. For
// example, 1 s is 44100 frames × 4 = 176400 data bytes and a RIFF size of 176436.
void write_wav_header(std::ofstream& out, std::uint32_t data_bytes) {
  out.seekp(0);
  out.write("RIFF", 4);
  write_u32(out, 36 + data_bytes);
  out.write("WAVEfmt ", 8);
  write_u32(out, 16);
  write_u16(out, WAVE_FORMAT_PCM);
  write_u16(out, 2);
  write_u32(out, kCaptureRate);
  write_u32(out, kCaptureRate * 4);
  write_u16(out, 4);
  write_u16(out, 16);
  out.write("data", 4);
  write_u32(out, data_bytes);
}

// Mixes the capture frames that fall in the next `ticks` (called before the
// buffers move).
void capture(Engine& e, std::uint64_t ticks) {
  if (!e.capture) return;
  std::vector<std::int16_t> samples;
  for (;;) {
    const std::uint64_t at = e.capture_origin + e.captured_frames * kTicksPerCaptureFrame;
    if (at >= e.now + ticks) break;
    float left = 0, right = 0;
    // Each buffer is sampled at the frame's offset from the engine's current time, before any
    // cursor moves.
    for (const SoundBuffer* buffer : e.buffers) buffer->mix_into(at - e.now, left, right);
    for (float value : {left, right}) {
      // The mix is clamped to [-1, 1] before scaling, so loud overlaps clip instead of wrapping
      // around.
      samples.push_back(static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
    }
    ++e.captured_frames;
  }
  e.capture->write(reinterpret_cast<const char*>(samples.data()),
                   static_cast<std::streamsize>(samples.size() * sizeof(std::int16_t)));
}

}  // namespace

// ---- Control ------------------------------------------------------------------------

namespace {
// The lines are already text, so they are passed through unchanged.
std::string as_written(const std::string& line) { return line; }
}  // namespace

std::vector<std::string> take_sound_events() {
  std::lock_guard lock(engine().mutex);
  std::vector<std::string> taken = engine().events.shown(as_written);
  // Clearing after the copy means each event is returned once.
  engine().events.clear();
  return taken;
}

std::vector<std::string> sound_call_log() {
  std::lock_guard lock(engine().mutex);
  return engine().log.shown(as_written);
}

void set_sound_call_log_file(std::optional<std::filesystem::path> file) {
  std::lock_guard lock(engine().mutex);
  engine().log_file.reset();
  // Any earlier file is closed first; the new file is appended to, not truncated.
  if (file) engine().log_file.emplace(*file, std::ios::app);
}

bool is_sound_playing(std::string_view name) {
  std::lock_guard lock(engine().mutex);
  return std::any_of(engine().buffers.begin(), engine().buffers.end(), [&](SoundBuffer* buffer) {
    return buffer->playing() && detail::equals_ignoring_case(buffer->name(), name);
  });
}

std::uint64_t sound_buffer_bytes() {
  std::lock_guard lock(engine().mutex);
  std::set<const SharedBytes*> counted;
  std::uint64_t total = 0;
  for (const SoundBuffer* buffer : engine().buffers) {
    // Duplicates share one SharedBytes, so the set counts its bytes once.
    if (counted.insert(&buffer->bytes()).second) total += buffer->bytes().bytes.size();
  }
  return total;
}

int lose_sound_buffers(std::string_view name, int failing_restores) {
  std::lock_guard lock(engine().mutex);
  int count = 0;
  for (SoundBuffer* buffer : engine().buffers) {
    // Names compare without regard to case, and every match is lost, duplicates included.
    if (detail::equals_ignoring_case(buffer->name(), name)) {
      buffer->lose(failing_restores);
      ++count;
    }
  }
  return count;
}

bool start_audio_capture(const std::filesystem::path& file) {
  std::lock_guard lock(engine().mutex);
  Engine& e = engine();
  e.capture.emplace(file, std::ios::binary | std::ios::trunc);
  if (!*e.capture) {
    e.capture.reset();
    return false;
  }
  // A header with data size 0 holds the place until finish_audio_capture writes the real size.
  write_wav_header(*e.capture, 0);
  // Capture frames count from this moment of the engine's clock.
  e.capture_origin = e.now;
  e.captured_frames = 0;
  return true;
}

void finish_audio_capture() {
  std::lock_guard lock(engine().mutex);
  Engine& e = engine();
  if (!e.capture) return;
  // Each frame is two 16-bit channels, so 4 bytes.
  write_wav_header(*e.capture, static_cast<std::uint32_t>(e.captured_frames * 4));
  e.capture.reset();
}

namespace detail {

// Records, on the calling thread only, which source was read last; the next buffer created or
// filled on this thread takes its name.
void note_read_from(std::string_view source_name) {
  last_source = source_name;
  source_unclaimed = true;
  ++read_count;
}

// The nearest event over all buffers, or kNever when nothing plays.
std::uint64_t sound_ticks_until_next_event() {
  std::lock_guard lock(engine().mutex);
  std::uint64_t ticks = kNever;
  for (const SoundBuffer* buffer : engine().buffers) {
    ticks = std::min(ticks, buffer->ticks_until_next_event());
  }
  return ticks;
}

void sound_advance(std::uint64_t ticks) {
  std::lock_guard lock(engine().mutex);
  Engine& e = engine();
  // Capture comes first, because mix_into reads each buffer's cursor relative to the time before
  // this advance.
  capture(e, ticks);
  for (SoundBuffer* buffer : e.buffers) buffer->advance(ticks);
  // The engine's time moves only after every buffer has advanced.
  e.now += ticks;
}

void sound_reset_log() {
  std::lock_guard lock(engine().mutex);
  engine().log.clear();
  engine().events.clear();
  if (engine().buffers.empty()) engine().next_buffer_id = 1;  // numbers stay unique
  // Clears the unclaimed source of the calling thread only.
  source_unclaimed = false;
}

}  // namespace detail
}  // namespace tarvik::platform

extern "C" HRESULT WINAPI DirectSoundCreate8(LPCGUID device, LPDIRECTSOUND8* sound,
                                             LPUNKNOWN outer) {
  using namespace tarvik::platform;
  std::lock_guard lock(engine().mutex);
  Call call("DirectSoundCreate8", "");
  if (sound == nullptr) return call.done(DSERR_INVALIDPARAM);
  *sound = nullptr;
  if (outer != nullptr) return call.done(DSERR_NOAGGREGATION);
  // Any device id other than GUID_NULL is answered with DSERR_NODRIVER, as is the injected device
  // failure.
  if (device != nullptr && !(*device == GUID_NULL)) return call.done(DSERR_NODRIVER);
  if (detail::fails(Failure::sound_device)) return call.done(DSERR_NODRIVER);
  *sound = new SoundDevice;
  return call.done(DS_OK);
}
