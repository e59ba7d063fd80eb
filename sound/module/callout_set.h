// Crew callouts: one clip per usable section of "sound.ini", each answering
// its request record of the block. Callouts play one at a time.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "aircraft_state.h"
#include "sound_device.h"

namespace tarvik::sound {

// Updates after a play during which the same request is consumed without sound.
inline constexpr int kReplayGuardUpdates = 36;

// The most sound data that the clips of the callout folder hold together. It
// leaves each of the 113 callouts about 13 s of 16-bit stereo at 44.1 kHz, and
// room for four clips of the largest size, while a large or hostile folder
// cannot take the host's (32-bit) address space.
inline constexpr DWORD kCalloutDataBudget = 256u << 20;

// How a callout's clip is played.
enum PlayType : int {
  kPlayIfIdle = 0,
  kPlayRestarting = 1,
  kStopThenPlay = 2,
};

struct CalloutEntry {
  std::string file;
  std::string section;
  LONG volume = 0;
  bool loop = false;
  int play_type = kPlayIfIdle;
  int type = 0;   // the request record it answers, or kNoCallout
  int ticks = 0;  // updates since it last played
  bool recently_played = false;
  SoundClip* clip = nullptr;  // owned by the device

  // Plays the clip unless the block's gates hold it back.
  void Play(const AircraftState& state) const;
};

class CalloutSet {
 public:
  explicit CalloutSet(SoundDevice& device, DWORD data_budget = kCalloutDataBudget)
      : device_(device), data_budget_(data_budget) {}
  CalloutSet(const CalloutSet&) = delete;
  CalloutSet& operator=(const CalloutSet&) = delete;

  // Reads "sound.ini" from the block's sound folder and creates the clips; once.
  void Load(AircraftState& state);
  // One update: the mute gate, the replay guards, then each request in entry order.
  void Tick(AircraftState& state);

  bool enabled() const { return enabled_; }
  const std::vector<CalloutEntry>& entries() const { return entries_; }

 private:
  void ServeRequest(CalloutEntry& entry, AircraftState& state);
  // The clip for a section's WAV: shared with an earlier section's that names
  // the same file, else made within what is left of the budget. Null when the
  // file gives none.
  SoundClip* ClipFor(const std::string& wav_path);

  SoundDevice& device_;
  bool enabled_ = false;
  std::vector<CalloutEntry> entries_;
  // At Load: each WAV path tried so far (in lower case) and the clip it gave.
  std::unordered_map<std::string, SoundClip*> clips_by_file_;
  DWORD data_budget_;
  DWORD data_held_ = 0;  // bytes of sound data of the clips made so far
  // The clip of the callout served last; later requests wait while it plays.
  SoundClip* current_callout_clip_ = nullptr;
};

}  // namespace tarvik::sound
