// Script verbs that drive and read the platform stand-ins: what the modules play
// through the software DirectSound, its failures, the virtual clock, and whether a
// module turned thread notifications off. Only a build over the stand-ins has
// them (stand_in_verbs.h names them for the others):
//
//   soundroot DIR                  the folder that Windows paths (C:\...) map onto,
//                                  relative to the script's folder
//   fail dsound|coop|window|buffer [off]
//                                  make the sound device, its cooperative level or its
//                                  buffers fail, or the main window "FS98MAIN" vanish
//   lose NAME K                    every buffer filled from NAME (#4098, gear.wav) is
//                                  lost, and its Restore fails K times
//   wait MS                        the virtual clock moves on MS milliseconds
//   expect playing NAME == 0|1     1 while any buffer filled from NAME plays
//   print sounds                   starts, stops and volume changes since the last print
//   expect sounds == "play #4098 flags=0 volume=0,stop #4098"
//                                  the same, comma-joined, taken as print takes them
//   expect thread-calls-off MODULE == 1|0
//                                  1 when the module turned thread notifications off
//
// Every `frame` round moves the virtual clock by one host update (1/18 s). Each
// script starts with the platform's defaults. `tarvik-host run --audio-out
// FILE.wav` mixes what played into a 16-bit WAV; `--dsound-log FILE` appends
// every DirectSound call to FILE.
#include "stand_in_verbs.h"

#include "platform_control.h"
#include "platform_state.h"
#include "script.h"

namespace tarvik::host {
namespace {

void fail(ScriptLine& line) {
  const Words& w = line.words();
  line.want(2, 3, "fail dsound|coop|window|buffer [off]");
  if (w.size() == 3 && w[2].text != "off") throw ScriptError("usage: fail <what> [off]");
  const bool fails = w.size() == 2;
  const std::string& what = w[1].text;
  if (what == "window") {
    platform::set_main_window_exists(!fails);
  } else if (what == "dsound") {
    platform::set_failure(platform::Failure::sound_device, fails);
  } else if (what == "coop") {
    platform::set_failure(platform::Failure::cooperative_level, fails);
  } else if (what == "buffer") {
    platform::set_failure(platform::Failure::buffer_creation, fails);
  } else {
    throw ScriptError("usage: fail dsound|coop|window|buffer [off]");
  }
}

void install(ScriptVerbs& verbs) {
  verbs.before_script([](Host&) { platform::reset(); });
  verbs.after_frame([](Host&) { platform::advance_clock_updates(1); });

  verbs.add_verb("soundroot", [](ScriptLine& line) {
    line.want(2, 2, "soundroot <folder>");
    const std::filesystem::path root = std::filesystem::absolute(line.words()[1].text);
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
      throw ScriptError("soundroot: no folder " + root.string());
    }
    platform::set_windows_root(root);
  });
  verbs.add_verb("fail", fail);
  verbs.add_verb(
      "lose",
      [](ScriptLine& line) {
        line.want(3, 3, "lose <name> <failing restores>");
        const auto restores = static_cast<int>(integer_of(line.words()[2], 0, 1000000));
        if (platform::lose_sound_buffers(line.words()[1].text, restores) == 0) {
          throw ScriptError("no sound buffer was filled from " + line.words()[1].text);
        }
      },
      0);
  verbs.add_verb("wait", [](ScriptLine& line) {
    line.want(2, 2, "wait <milliseconds>");
    platform::advance_clock_ms(
        static_cast<std::uint64_t>(integer_of(line.words()[1], 0, 24LL * 3600 * 1000)));
  });
  verbs.add_subject(
      "playing",
      [](ScriptLine&, std::span<const Word> args) {
        if (args.size() != 1) throw ScriptError("usage: expect playing <name> == 0|1");
        return ScriptValue::of(platform::is_sound_playing(args[0].text) ? 1.0 : 0.0);
      },
      0);
  verbs.add_subject("sounds", [](ScriptLine&, std::span<const Word> args) {
    if (!args.empty()) throw ScriptError("usage: expect sounds == \"...\"");
    std::string joined;
    for (const std::string& event : platform::take_sound_events()) {
      joined += (joined.empty() ? "" : ",") + event;
    }
    return ScriptValue::of_text(joined);
  });
  verbs.add_print("sounds", [](ScriptLine& line, std::span<const Word> args) {
    if (!args.empty()) throw ScriptError("usage: print sounds");
    for (const std::string& event : platform::take_sound_events()) line.out << event << '\n';
  });

  verbs.add_run_option(
      "--audio-out", "FILE.wav", "mixes what played into a 16-bit stereo WAV file",
      [](const std::string& file) {
        if (!platform::start_audio_capture(file)) {
          throw std::runtime_error("cannot write " + file);
        }
      },
      [] { platform::finish_audio_capture(); });
  verbs.add_run_option(
      "--dsound-log", "FILE", "appends every DirectSound call of the modules to FILE",
      [](const std::string& file) { platform::set_sound_call_log_file(file); },
      [] { platform::set_sound_call_log_file(std::nullopt); });
  verbs.add_subject("thread-calls-off", [](ScriptLine& line, std::span<const Word> a) {
    if (a.size() != 1) throw ScriptError("usage: expect thread-calls-off <module> == 1|0");
    Module* m = line.host.module(a[0].text);
    if (m == nullptr) throw ScriptError("module " + a[0].text + " is not loaded");
    return ScriptValue::of(platform::thread_calls_disabled(m->handle()));
  });
}

// Every name that other builds report as not available is served here.
void check_names(const ScriptVerbs& verbs) {
  auto served = [](bool found, std::string_view name) {
    if (!found) throw std::logic_error("stand-in '" + std::string(name) + "' is not registered");
  };
  for (std::string_view name : stand_ins::kVerbs) served(verbs.verb(name) != nullptr, name);
  for (std::string_view name : stand_ins::kSubjects) served(verbs.subject(name) != nullptr, name);
  for (std::string_view name : stand_ins::kPrints) served(verbs.print(name) != nullptr, name);
  for (std::string_view name : stand_ins::kRunOptions) {
    served(verbs.run_options().contains(name), name);
  }
}

const ScriptExtension stand_in_verbs{[](ScriptVerbs& verbs) {
  install(verbs);
  check_names(verbs);
}};

}  // namespace
}  // namespace tarvik::host
