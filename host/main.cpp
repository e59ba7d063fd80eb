// tarvik-host: the stand-in simulator on the command line.
//
//   tarvik-host run [--modules DIR] SCRIPT...   run host scripts (- reads standard input);
//                                               exit 1 when an expect failed or a line could not
//                                               run
//   tarvik-host describe [--modules DIR] MODULE  the module's gauge tables as JSON
//   tarvik-host dump [--modules DIR] MODULE...  load modules, draw one frame, describe their gauges
//
// DIR defaults to $TARVIK_MODULE_DIR, else the build's module folder (found from
// the program's own place in the build tree), else the current folder. Parts of
// the stand-in may add options to `run` (see ScriptVerbs::add_run_option).
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>

#include "script.h"

namespace {

using namespace tarvik::host;

int usage() {
  std::cerr << "usage: tarvik-host run [--modules DIR] SCRIPT...\n"
               "       tarvik-host describe [--modules DIR] MODULE\n"
               "       tarvik-host dump [--modules DIR] MODULE...\n";
  return 2;
}

// The build puts the modules in one folder; the program knows where it lies
// from its own folder, so a moved or copied build tree still finds them.
std::filesystem::path default_module_dir() {
  if (const char* dir = std::getenv("TARVIK_MODULE_DIR")) return dir;
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) {
    const std::filesystem::path built = program.parent_path() / TARVIK_MODULES_FROM_PROGRAM;
    if (std::filesystem::is_directory(built, error)) return built.lexically_normal();
  }
  return ".";
}

bool run_one(const std::string& name, const std::filesystem::path& module_dir) {
  std::ifstream file;
  if (name != "-") {
    file.open(name);
    if (!file) {
      std::cerr << name << ": cannot read the script\n";
      return false;
    }
  }
  Host host;  // every script starts from a fresh simulator
  host.module_dir = module_dir;
  std::istream& script = name == "-" ? std::cin : file;
  return run_script(host, script, name, std::cout, std::cerr).ok();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string command = argv[1];
  const ScriptVerbs& verbs = ScriptVerbs::registry();
  std::filesystem::path module_dir = default_module_dir();
  std::vector<std::string> names;
  std::vector<std::pair<const ScriptVerbs::RunOption*, std::string>> options;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto option = verbs.run_options().find(arg);
    if (arg == "--modules" && i + 1 < argc) {
      module_dir = argv[++i];
    } else if (command == "run" && option != verbs.run_options().end() && i + 1 < argc) {
      options.emplace_back(&option->second, argv[++i]);
    } else if (arg.starts_with("-") && arg != "-") {
      return usage();
    } else {
      names.push_back(arg);
    }
  }
  const bool known = command == "run" || command == "dump" || command == "describe";
  if (!known || names.empty() || (command == "describe" && names.size() != 1)) return usage();

  try {
    if (command != "run") {
      Host host;
      host.module_dir = module_dir;
      for (const std::string& name : names) host.load(name);
      if (command == "describe") {
        describe_module(*host.modules().front(), std::cout);
        return 0;
      }
      host.frame();
      for (const auto& m : host.modules()) {
        for (const Gauge& g : m->gauges()) describe_gauge(g, std::cout);
      }
      return 0;
    }
    for (const auto& [option, value] : options) option->apply(value);
    bool all_ok = true;
    for (const std::string& name : names) all_ok = run_one(name, module_dir) && all_ok;
    for (const auto& [option, value] : options) {
      if (option->finish) option->finish();
    }
    return all_ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "tarvik-host: " << e.what() << '\n';
    return 1;
  }
}
