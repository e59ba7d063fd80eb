/*
 * Owns the SoundDevice and the CalloutSet. The constructor opens the device on the window found by
 * the class name given and loads the callouts. LoadClips fills each empty slot from the resource
 * "#<id>" and registers the host token variables once. Update skips frozen updates; otherwise it
 * refreshes those variables and then, in a fixed order, applies the mute gate, ticks the callouts,
 * plays clicks, follows sustains and tone loops, and serves the request records. It clears each
 * served request and commits it.
 */
#include "cockpit_sound_controller.h"

#include <cwchar>
#include <utility>

#include "conversions.h"
#include "module.h"
#include "sound_gate.h"

namespace tarvik::sound {
namespace {

constexpr int kToneSelectorToken = 354;
constexpr int kChangeSoundInhibitToken = 60;

// Host token 354 selects one of the three tone loops.
struct ToneLoop {
  int selector;
  int slot;
};
constexpr ToneLoop kToneLoops[] = {
    {3, kToneDots},
    {2, kToneDotDashes},
    {1, kToneDashes},
};

// sound_requests[3] to [5]: 1 or 2 plays one of two sounds.
struct TwoWayRequest {
  int request;
  int slot_for_1;
  int slot_for_2;
};
constexpr TwoWayRequest kTwoWayRequests[] = {
    {3, kRequest3One, kRequest3Two},
    {4, kRequest4One, kRequest4Two},
    {5, kRequest5One, kRequest5Two},
};

// The sustained sound that sound_requests[0] drives.
constexpr int kRequestStart = 1;
constexpr int kRequestStarted = 2;
constexpr int kRequestStop = 3;

void serve(IntControl& request) {
  request.value = 0;
  request.commit();
}

}  // namespace

CockpitSoundController::CockpitSoundController(HMODULE module, AircraftState& state)
    : device_(std::make_unique<SoundDevice>()) {
  // The open result is kept; callouts load even if opening failed, and CreateClip then makes no
  // clips.
  last_result_ = device_->Open(module, DSSCL_NORMAL, FindWindowA("FS98MAIN", nullptr));
  callouts_ = std::make_unique<CalloutSet>(*device_);
  callouts_->Load(state);
}

CockpitSoundController::~CockpitSoundController() {
  // The device owns every clip. CalloutSet's destructor is compiler-generated, so destroying it
  // later does not touch the clip pointers it holds.
  device_.reset();  // closes: the worker stops and every clip, callouts' too, is deleted
  callouts_.reset();
}

void CockpitSoundController::LoadClips() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // Filled slots are skipped, so a repeated call retries only the slots that failed;
    // last_result_ ends with the result of the last attempt.
    if (slots_[slot] != nullptr) continue;
    wchar_t name[64];
    // Example: resource 4097 gives L"#4097", which WaveReader resolves as a resource id when no
    // file of that name opens.
    std::swprintf(name, 64, L"#%d", kSlotTable[slot].resource);
    last_result_ = device_->CreateClip(&slots_[slot], name, DSBCAPS_CTRLVOLUME, GUID_NULL, 1);
  }
  if (vars_registered_) return;
  PANELS* host = panels();
  // Without host panels or initialize_var, registration is retried at the next call.
  if (host == nullptr || host->initialize_var == nullptr) return;
  for (int id = 1; id <= kTokenCount; ++id) {
    // Token ids 1 to kTokenCount fill indices 0 to kTokenCount − 1.
    token_vars_[id - 1].id = static_cast<ID>(id);
    host->initialize_var(&token_vars_[id - 1]);
  }
  vars_registered_ = true;
}

bool CockpitSoundController::IsPlaying(int slot) const {
  return slots_[slot] != nullptr && slots_[slot]->IsPlaying();
}
void CockpitSoundController::Play(int slot, DWORD flags) {
  if (slots_[slot] != nullptr) slots_[slot]->Play(flags, 0, 0, -1, 0);
}
void CockpitSoundController::PlayIfIdle(int slot, DWORD flags) {
  if (slots_[slot] != nullptr) slots_[slot]->PlayIfIdle(flags, 0, 0, -1, 0);
}
void CockpitSoundController::Stop(int slot) {
  if (slots_[slot] != nullptr) slots_[slot]->Stop();
}
void CockpitSoundController::StopIfPlaying(int slot) {
  if (IsPlaying(slot)) Stop(slot);
}

void CockpitSoundController::Update(AircraftState& state) {
  // Requests and flags left set while frozen are served at the first update after.
  if (state.values[21].value != 0.0) return;  // frozen: not even a flag is cleared
  if (vars_registered_) {
    if (PANELS* host = panels(); host != nullptr && host->lookup_var != nullptr) {
      // Refreshes the variables that token() reads later in this update.
      for (MODULE_VAR& var : token_vars_) host->lookup_var(&var);
    }
  }
  ApplyMuteGate(state);
  callouts_->Tick(state);
  PlaySwitchClicks(state);
  PlaySelectorClicks(state);
  FollowSustain(kCondition2Sustain, state.conditions[2], condition2_stopped_);
  FollowSustain(kCondition3Sustain, state.conditions[3], condition3_stopped_);
  FollowToneLoops(state);
  ServeRequest0(state);
  ServeRequests3To5(state);
  PlayChangeSounds(state);
  ServeRequests6And7(state);
  FollowRequest8(state);
}

void CockpitSoundController::ApplyMuteGate(const AircraftState& state) {
  const bool audible = sounds_audible(state);
  for (SoundClip* clip : slots_) {
    if (clip == nullptr) continue;
    if (audible) {
      clip->Unmute();
    } else {
      clip->Mute(kSilentVolume);
    }
  }
}

// One click per committed change, however many changes came since the last update.
void CockpitSoundController::PlaySwitchClicks(AircraftState& state) {
  const bool condition_1 = state.conditions[1].value != 0;
  for (int index = 0; index < kSwitchCount; ++index) {
    IntControl& sw = state.switches[index];
    // exchange clears the flag and returns its old value, so each committed change clicks once.
    if (std::exchange(sw.sound_direction, 0) == 0) continue;
    Play(click_slot(index, sw.old, sw.value, condition_1));
  }
}

void CockpitSoundController::PlaySelectorClicks(AircraftState& state) {
  for (IntControl& selector : state.selectors) {
    if (std::exchange(selector.sound_direction, 0) != 0) Play(kRotaryClick);
  }
}

// Played at every update while the condition holds (a sustained clip that is
// playing just goes on); stopped once when it falls, so its tail plays out.
void CockpitSoundController::FollowSustain(int slot, const IntControl& condition, bool& stopped) {
  if (condition.value != 0) {
    stopped = false;
    Play(slot);
  } else if (!stopped) {
    Stop(slot);
    stopped = true;
  }
}

void CockpitSoundController::FollowToneLoops(const AircraftState& state) {
  // When these hold, the tone loops are neither started nor stopped.
  if (state.switches[70].value != 0 || state.conditions[0].value == 0) return;
  // Example: selector 2 plays the dot-dash loop and stops the other two; a value outside 1 to 3
  // stops all three.
  const int selector = truncate_to_int(token(kToneSelectorToken));
  for (const ToneLoop& tone : kToneLoops) {
    if (tone.selector == selector) {
      if (!IsPlaying(tone.slot)) Play(tone.slot, DSBPLAY_LOOPING);
    } else {
      StopIfPlaying(tone.slot);
    }
  }
}

void CockpitSoundController::ServeRequest0(AircraftState& state) {
  IntControl& request = state.sound_requests[0];
  if (request.value == kRequestStart) {
    if (!IsPlaying(kRequest0Sustain)) Play(kRequest0Sustain);
    // Set to 2 so the start is not repeated; a later 3 stops the sound and clears the request to
    // 0.
    request.value = kRequestStarted;
    request.commit();
  } else if (request.value == kRequestStop) {
    serve(request);
    StopIfPlaying(kRequest0Sustain);  // its release tail plays out
  }
}

void CockpitSoundController::ServeRequests3To5(AircraftState& state) {
  for (const TwoWayRequest& row : kTwoWayRequests) {
    IntControl& request = state.sound_requests[row.request];
    const int value = request.value;
    // Other values are left in the request untouched.
    if (value != 1 && value != 2) continue;
    serve(request);
    Play(value == 1 ? row.slot_for_1 : row.slot_for_2);
  }
}

// Held back whole during a lamp test, so the change flags stay set until it ends.
void CockpitSoundController::PlayChangeSounds(AircraftState& state) {
  if (state.buttons[11].value != 0 || state.buttons[20].value != 0 ||
      token(kChangeSoundInhibitToken) != 0.0) {
    return;
  }
  for (IntControl* lamp : {&state.tbl_shown[3], &state.tbl_shown[5]}) {
    // A change to nonzero plays the clip; a change to zero only clears the flag.
    if (std::exchange(lamp->sound_direction, 0) != 0 && lamp->value != 0) Play(kLampChange);
  }
  DoubleControl& value_33 = state.values[33];
  if (std::exchange(value_33.sound_direction, 0) != 0 && value_33.value != 0.0) {
    // PlayIfIdle leaves a clip that is already playing alone instead of restarting it.
    PlayIfIdle(kValue33Change);
  }
}

void CockpitSoundController::ServeRequests6And7(AircraftState& state) {
  if (state.sound_requests[6].value != 0) {
    serve(state.sound_requests[6]);
    Play(kRequest6);
  }
  if (state.sound_requests[7].value != 0) {
    serve(state.sound_requests[7]);
    Play(kRequest7);
  }
}

// A click on switches[0] (its direction, not its click flag) clears the request.
void CockpitSoundController::FollowRequest8(AircraftState& state) {
  IntControl& sw = state.switches[0];
  IntControl& request = state.sound_requests[8];
  // Cleared before the check below, so a click in the same update already stops the tone.
  if (std::exchange(sw.direction, 0) != 0) serve(request);
  if (request.value == 1 && sw.value != 0) {
    if (!IsPlaying(kRequest8Tone)) Play(kRequest8Tone, DSBPLAY_LOOPING);
  } else {
    StopIfPlaying(kRequest8Tone);
  }
}

}  // namespace tarvik::sound
