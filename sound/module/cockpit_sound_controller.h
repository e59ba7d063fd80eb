// The cockpit's sounds other than callouts: switch and selector clicks, and the
// 24 built-in sounds that follow the block's requests, conditions and lamps.
#pragma once

#include <array>
#include <memory>

#include "aircraft_state.h"
#include "callout_set.h"
#include "cockpit_sounds.h"
#include "gauges.h"
#include "sound_device.h"

namespace tarvik::sound {

class CockpitSoundController {
 public:
  // Host token variables 1 to 1030; tokens 60 and 354 are read.
  static constexpr int kTokenCount = 1030;

  // Opens the sound device for `module`'s built-in sounds and loads the
  // callouts from the block's sound folder.
  CockpitSoundController(HMODULE module, AircraftState& state);
  // The device goes first (its worker stops, every clip is deleted), then the callouts.
  ~CockpitSoundController();
  CockpitSoundController(const CockpitSoundController&) = delete;
  CockpitSoundController& operator=(const CockpitSoundController&) = delete;

  // Creates the clips of empty slots (again at each connect, for those that
  // failed) and registers the token variables once.
  void LoadClips();
  // One update of the host, in a fixed order.
  void Update(AircraftState& state);

 private:
  double token(int id) const { return token_vars_[id - 1].var_value.n; }
  bool IsPlaying(int slot) const;
  void Play(int slot, DWORD flags = 0);
  void PlayIfIdle(int slot, DWORD flags = 0);
  void Stop(int slot);
  void StopIfPlaying(int slot);

  void ApplyMuteGate(const AircraftState& state);
  void PlaySwitchClicks(AircraftState& state);
  void PlaySelectorClicks(AircraftState& state);
  void FollowSustain(int slot, const IntControl& condition, bool& stopped);
  void FollowToneLoops(const AircraftState& state);
  void ServeRequest0(AircraftState& state);
  void ServeRequests3To5(AircraftState& state);
  void PlayChangeSounds(AircraftState& state);
  void ServeRequests6And7(AircraftState& state);
  void FollowRequest8(AircraftState& state);

  bool vars_registered_ = false;
  std::array<MODULE_VAR, kTokenCount> token_vars_{};
  HRESULT last_result_ = 0;  // kept for a debugger; nothing depends on it
  std::unique_ptr<CalloutSet> callouts_;
  std::unique_ptr<SoundDevice> device_;
  std::array<SoundClip*, kSlotCount> slots_{};  // owned by the device
  // Each sustained sound gets one Stop per fall of its condition.
  bool condition2_stopped_ = false;
  bool condition3_stopped_ = false;
};

}  // namespace tarvik::sound
