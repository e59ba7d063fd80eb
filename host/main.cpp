// tarvik-host: the stand-in simulator on the command line.
//
//   tarvik-host run [--modules DIR] SCRIPT...   run host scripts; exit 0 when every expect holds
//   tarvik-host dump [--modules DIR] MODULE...  load modules, draw one frame, describe their gauges
//
// DIR defaults to $TARVIK_MODULE_DIR, else the current folder.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "script.h"

namespace {

int usage() {
  std::cerr << "usage: tarvik-host run [--modules DIR] SCRIPT...\n"
               "       tarvik-host dump [--modules DIR] MODULE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace tarvik::host;
  if (argc < 2) return usage();
  const std::string command = argv[1];
  const char* env_dir = std::getenv("TARVIK_MODULE_DIR");
  std::filesystem::path module_dir = env_dir != nullptr ? env_dir : ".";
  std::vector<std::string> names;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--modules" && i + 1 < argc) {
      module_dir = argv[++i];
    } else if (arg.starts_with("-")) {
      return usage();
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty() || (command != "run" && command != "dump")) return usage();

  try {
    if (command == "dump") {
      Host host;
      host.module_dir = module_dir;
      for (const std::string& name : names) host.load(name);
      host.frame();
      for (const auto& m : host.modules()) {
        for (const Gauge& g : m->gauges()) describe_gauge(g, std::cout);
      }
      return 0;
    }
    bool all_ok = true;
    for (const std::string& name : names) {
      std::ifstream script(name);
      if (!script) {
        std::cerr << name << ": cannot read the script\n";
        return 2;
      }
      std::cout << "script " << name << '\n';
      Host host;  // every script starts from a fresh simulator
      host.module_dir = module_dir;
      all_ok = run_script(host, script, name, std::cout).ok() && all_ok;
    }
    return all_ok ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "tarvik-host: " << e.what() << '\n';
    return 2;
  }
}
