/*
 * Load reads sound.ini from the block's sound folder and sets two options from [Common]. For each
 * section it builds a CalloutEntry whose clip comes from ClipFor. ClipFor decodes each WAV file
 * once, gives later sections naming it a duplicate, and charges new clips against a byte budget.
 * Tick runs each update: it mutes or unmutes every entry's clip, ages the replay guards, and
 * serves the request record of each entry that names a callout. ServeRequest tracks
 * current_callout_clip_ so that only one callout is heard at a time.
 */
#include "callout_set.h"

#include <algorithm>

#include "callout_names.h"
#include "conversions.h"
#include "header_constants.h"
#include "ini_file.h"
#include "sound_folder.h"
#include "sound_gate.h"
#include "win32.h"

namespace tarvik::sound {
namespace {

// Callouts are heard only above this value of values[4].
constexpr double kCalloutFloor = 400.0;

// A file that the services can open for reading (a folder cannot).
bool readable(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// Only A to Z are lowered, regardless of locale, so the same path written with other letter cases
// maps to one key.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::wstring wide(const std::string& path) {
  // The first call measures the length including the terminator; the resize below drops that
  // terminator again.
  const int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
  if (length <= 0) return {};
  std::wstring out(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, out.data(), length);
  out.resize(static_cast<std::size_t>(length - 1));
  return out;
}

}  // namespace

void CalloutEntry::Play(const AircraftState& state) const {
  if (clip == nullptr) return;
  // Quiet below 400 in values[4], or when values[22] truncates to 0.
  if (state.values[4].value < kCalloutFloor) return;
  if (truncate_to_int(state.values[22].value) == 0) return;
  const DWORD flags = loop ? DSBPLAY_LOOPING : 0;
  switch (play_type) {
    case kPlayIfIdle:
      clip->PlayIfIdle(flags, 0, 0, -1, 0);
      break;
    case kPlayRestarting:
      clip->Play(flags, 0, 0, -1, 0);
      break;
    case kStopThenPlay:
      clip->Stop();
      clip->Play(flags, 0, 0, -1, 0);
      break;
    default:
      break;
  }
}

void CalloutSet::Load(AircraftState& state) {
  const std::string folder = sound_folder(state);
  const auto ini_path = path_in_folder(folder, header_text::sound_ini);
  if (!ini_path) return;  // a folder too long for any path: no callouts
  const IniFile ini(*ini_path);
  const std::vector<std::string> sections = ini.SectionNames();
  if (sections.empty()) return;

  enabled_ = true;
  state.options[2].set(ini.GetBool("Common", "SpeedInKnots", false) ? 1.0 : 0.0);
  state.options[3].set(ini.GetBool("Common", "AltInFeet", false) ? 1.0 : 0.0);

  entries_.reserve(sections.size());
  for (const std::string& section : sections) {
    CalloutEntry entry;
    entry.file = ini.GetString(section, "File", "");
    // DirectSound leaves a volume outside its range unapplied, at full loudness.
    entry.volume =
        std::clamp<LONG>(ini.GetInt(section, "Volume", kSilentVolume), kSilentVolume, kFullVolume);
    entry.loop = ini.GetBool(section, "Loop", false);
    entry.play_type = ini.GetInt(section, "PlayType", kPlayIfIdle);
    // Fields are read first, but sections with no File or no name are not kept.
    if (entry.file.empty() || section.empty()) continue;
    const auto wav_path = path_in_folder(folder, entry.file);
    if (!wav_path || !readable(*wav_path)) continue;
    SoundClip* clip = ClipFor(*wav_path);
    if (clip == nullptr) continue;
    // Set on each clip, duplicates included, since each has its own volume.
    clip->SetVolume(entry.volume);
    entry.section = section;
    entry.type = callout_type(section);
    entry.clip = clip;
    entries_.push_back(std::move(entry));
  }
  // Only needed while loading; the clips themselves stay owned by the device.
  clips_by_file_.clear();
}

SoundClip* CalloutSet::ClipFor(const std::string& wav_path) {
  std::string file_key = wav_path;
  for (char& c : file_key) c = ascii_lower(c);
  // A null entry is inserted on the first try, so a file that gives no clip is remembered as null.
  const auto [tried, first_time] = clips_by_file_.try_emplace(file_key, nullptr);
  if (!first_time) {
    // A file that gave no clip gives none again (a bad WAV stays bad, the budget only
    // shrinks), so it is not read again.
    SoundClip* duplicate = nullptr;
    // A duplicate shares the original's data, so it is not charged to the budget.
    if (tried->second == nullptr || FAILED(device_.DuplicateClip(&duplicate, *tried->second))) {
      return nullptr;
    }
    return duplicate;
  }
  const std::wstring wav_name = wide(wav_path);
  if (wav_name.empty()) return nullptr;
  SoundClip* clip = nullptr;
  // The limit is what is left of the budget. Example: a 256 MiB budget with 200 MiB held lets this
  // clip have up to 56 MiB; a larger one fails.
  const HRESULT created = device_.CreateClip(&clip, wav_name.c_str(), DSBCAPS_CTRLVOLUME, GUID_NULL,
                                             1, data_budget_ - data_held_);
  if (FAILED(created) || clip == nullptr) return nullptr;
  data_held_ += clip->data_size();
  tried->second = clip;
  return clip;
}

void CalloutSet::Tick(AircraftState& state) {
  if (!enabled_) return;
  const bool audible = sounds_audible(state);
  for (CalloutEntry& entry : entries_) {
    if (audible) {
      // Every kept entry has a clip, because Load only keeps entries whose ClipFor result was
      // non-null.
      entry.clip->Unmute();
    } else {
      entry.clip->Mute(kSilentVolume);
    }
  }
  for (CalloutEntry& entry : entries_) {
    // ticks restarts at 0 on each play, so the guard clears on the 37th update after it.
    if (entry.recently_played && ++entry.ticks > kReplayGuardUpdates) {
      entry.recently_played = false;
    }
    if (entry.type != kNoCallout) ServeRequest(entry, state);
  }
}

void CalloutSet::ServeRequest(CalloutEntry& entry, AircraftState& state) {
  IntControl& request = state.sound_requests[entry.type];
  // The first served entry seeds the current clip, so the IsPlaying check below has a clip to ask.
  if (current_callout_clip_ == nullptr) current_callout_clip_ = entry.clip;
  if (request.value == 0 || current_callout_clip_ == nullptr) return;
  // The request stays set and is retried at the next Tick.
  if (current_callout_clip_->IsPlaying()) return;  // asked again at the next update
  current_callout_clip_ = entry.clip;
  // While the guard holds, the request is consumed without sound.
  if (!entry.recently_played) {
    entry.Play(state);
    entry.recently_played = true;
    entry.ticks = 0;
  }
  request.value = 0;
  request.commit();
}

}  // namespace tarvik::sound
