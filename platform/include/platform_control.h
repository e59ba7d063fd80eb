// How the stand-in host (and tests) drive the stand-in platform: the virtual clock,
// the world outside the modules (main window, failures, where Windows paths lead)
// and what the software DirectSound did. The platform is one shared library, so
// this state is one per process, shared by the host and every module.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvik::platform {

// ---- Virtual clock -----------------------------------------------------------
// Time is counted in ticks of 1/441000 s, so that one host update (1/18 s), one
// millisecond and one frame at 44.1 kHz are each a whole number of ticks.
inline constexpr std::uint64_t kTicksPerSecond = 441000;
inline constexpr std::uint64_t kTicksPerMillisecond = kTicksPerSecond / 1000;
inline constexpr std::uint64_t kTicksPerUpdate = kTicksPerSecond / 18;

std::uint64_t clock_ticks();

// Moves the clock on: play cursors advance, buffers without looping stop at their
// end, position notifications are signalled as cursors pass them and stand-in
// threads sleeping until then wake. After each such event, and before the clock
// moves at all, the stand-in threads are let run until they settle (see below),
// so that what a worker does in answer happens at the exact virtual moment.
void advance_clock(std::uint64_t ticks);
void advance_clock_ms(std::uint64_t milliseconds);
void advance_clock_updates(std::uint64_t updates);

// Waits until every thread made with CreateThread is blocked in a wait with
// nothing it waits on signalled (or has ended). A real-time guard of some
// seconds keeps a runaway thread from hanging the caller: then false.
bool wait_until_settled();

// Threads made with CreateThread that have not ended yet.
int live_thread_count();

// Sleep calls since the last reset, on any thread (on the host's thread Sleep
// takes no virtual time, so this is how a test sees one).
int sleep_count();

// ---- The world outside the modules ------------------------------------------

// Whether the host's main window (class "FS98MAIN") exists; it does by default.
void set_main_window_exists(bool exists);

// Calls that the host can make fail, each with the result code shown.
enum class Failure {
  sound_device,       // DirectSoundCreate8: DSERR_NODRIVER
  cooperative_level,  // IDirectSound8::SetCooperativeLevel: DSERR_GENERIC
  buffer_creation,    // CreateSoundBuffer and DuplicateSoundBuffer: DSERR_OUTOFMEMORY
};
void set_failure(Failure failure, bool fails);

// The folder that Windows paths with a drive letter or a leading backslash map
// onto; without it such paths name nothing. Relative paths are taken from the
// process's working directory.
void set_windows_root(std::optional<std::filesystem::path> root);

// Maps a Windows path onto this machine: backslashes or slashes separate
// components, the drive letter is dropped, "." and ".." are resolved (never above
// the root), and each component matches an existing entry without regard to
// ASCII case (an exact match first). Returns the path of an existing file or
// folder, or nothing.
std::optional<std::filesystem::path> map_windows_path(std::string_view windows_path);

// Back to the defaults: window present, no failures, no root, empty logs, no
// Sleep calls counted, no parsed settings file and its count at 0.
void reset();

// ---- Settings files --------------------------------------------------------------
// How many times the private-profile calls read and parsed a file. The file read
// last stays parsed until its size or time of last change differs.
std::uint64_t profile_parse_count();

// ---- Sound -------------------------------------------------------------------
// A buffer is named by what it was filled from: "#4097" for a module resource
// with numeric id 4097 (or the resource's name), for a file the last component
// of its path as the caller wrote it, "buffer-N" when unknown. Names compare
// without regard to ASCII case.

// Starts, stops and volume changes since the last call, one a line:
// "play #4098 flags=0 volume=0", "stop #4098", "end #4098" (ran to its end),
// "volume #4098 -10000".
std::vector<std::string> take_sound_events();

// Every DirectSound call with its arguments and result, oldest first. The last
// 10,000 are kept, after a first line that says how many earlier ones were not;
// the same holds for the sound events not yet taken.
std::vector<std::string> sound_call_log();
// Also appends every call, as it happens, to this file (none: stop).
void set_sound_call_log_file(std::optional<std::filesystem::path> file);

// Whether any buffer named so is playing.
bool is_sound_playing(std::string_view name);

// Bytes of sound data that live buffers hold; a duplicate shares its original's
// bytes, which count once.
std::uint64_t sound_buffer_bytes();

// Makes every live buffer named so lost: it stops, and its Restore answers
// DSERR_BUFFERLOST that many times before it succeeds. Returns how many buffers.
int lose_sound_buffers(std::string_view name, int failing_restores);

// Mixes everything that plays from now on into a 16-bit stereo 44.1 kHz WAV file,
// written as the clock advances and closed by finish_audio_capture.
bool start_audio_capture(const std::filesystem::path& file);
void finish_audio_capture();

}  // namespace tarvik::platform
