// tarvik-host: the stand-in simulator on the command line (`tarvik-host --help`).
//
// Exit status: 0 when everything ran and held, 1 when an expect failed, a line
// could not run or a module could not be loaded, 2 when the command line is wrong.
// Parts of the stand-in may add options to `run` (see ScriptVerbs::add_run_option).
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <utility>
#include <vector>

#include "module_loader.h"
#include "script.h"

namespace {

using namespace tarvik::host;

namespace fs = std::filesystem;

constexpr int kWrongCommandLine = 2;

void print_usage(std::ostream& out) {
  const ScriptVerbs& verbs = ScriptVerbs::registry();
  std::string run_options;
  for (const auto& [name, option] : verbs.run_options()) {
    run_options += " [" + name + " " + option.value + "]";
  }
  out << "usage: tarvik-host run [--modules DIR]" << run_options
      << " SCRIPT...\n"
         "       tarvik-host describe [--modules DIR] MODULE\n"
         "       tarvik-host dump [--modules DIR] MODULE...\n"
         "       tarvik-host --help\n"
         "\n"
         "Commands:\n"
         "  run       runs host scripts, each against a fresh simulator and in its own\n"
         "            folder; SCRIPT - reads a script from standard input. What print\n"
         "            and say lines show goes to standard output, failed expects and\n"
         "            lines that cannot run to standard error.\n"
         "  describe  prints a module's gauge tables as JSON\n"
         "  dump      loads the modules, draws one frame and describes every gauge\n"
         "\n"
         "Options:\n";
  // Each option beside what it does, in one column.
  std::vector<std::pair<std::string, std::string>> options = {
      {"--modules DIR",
       "where modules named without a folder are found (default:\n"
       "$TARVIK_MODULE_DIR, else the modules of this program's build,\n"
       "else the current folder)"}};
  for (const auto& [name, option] : verbs.run_options()) {
    options.emplace_back(name + " " + option.value, "(run) " + option.help);
  }
  options.emplace_back("-h, --help", "prints this text");
  std::size_t width = 0;
  for (const auto& [left, help] : options) width = std::max(width, left.size() + 2);
  for (const auto& [left, help] : options) {
    std::string text = help;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
      text.insert(at + 1, width + 2, ' ');
    }
    out << "  " << left << std::string(width - left.size(), ' ') << text << '\n';
  }
  out << "\n"
         "MODULE is a module's name (tarvik_P0) or the path of its file, relative to\n"
         "the current folder. Exit status: 0 when every line ran and every expect held,\n"
         "1 when an expect failed, a line could not run or a module could not load,\n"
         "2 when the command line is wrong.\n";
}

// A wrong command line: what was wrong, and where to read more.
int wrong(const std::string& what) {
  std::cerr << "tarvik-host: " << what << "\n(tarvik-host --help lists the commands and options)\n";
  return kWrongCommandLine;
}

// The build puts the modules in one folder; the program knows where it lies
// from its own folder, so a moved or copied build tree still finds them.
fs::path default_module_dir() {
  if (const char* dir = std::getenv("TARVIK_MODULE_DIR")) return dir;
  if (const fs::path program_folder = tarvik::platform::running_program_folder();
      !program_folder.empty()) {
    std::error_code error;
    const fs::path built = program_folder / TARVIK_MODULES_FROM_PROGRAM;
    if (fs::is_directory(built, error)) return built.lexically_normal();
  }
  return ".";
}

// Why a script cannot be read, or nothing when it can.
std::optional<std::string> unreadable(const std::string& name) {
  if (name == "-") return std::nullopt;
  std::error_code error;
  const fs::file_status status = fs::status(name, error);
  if (error) return error.message();
  if (fs::is_directory(status)) return "it is a folder, not a script";
  errno = 0;
  if (!std::ifstream(name)) return errno != 0 ? std::strerror(errno) : "it cannot be opened";
  return std::nullopt;
}

// Each script runs in its own folder, so that the folders and files it names
// are found beside it whatever the current folder.
bool run_one(const std::string& name, const fs::path& module_dir) {
  Host host;  // every script starts from a fresh simulator
  host.module_dir = module_dir;
  if (name == "-") return run_script(host, std::cin, name, std::cout, std::cerr).ok();
  std::ifstream file(name);
  const fs::path before = fs::current_path();
  fs::current_path(fs::absolute(name).parent_path());
  const bool ok = run_script(host, file, name, std::cout, std::cerr).ok();
  fs::current_path(before);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // Script output is compared byte for byte with what the same script printed
  // elsewhere: no CR before each LF.
  tarvik::platform::write_standard_streams_as_bytes();
  if (argc < 2) return wrong("no command given");
  const std::string command = argv[1];
  if (command == "--help" || command == "-h") {
    print_usage(std::cout);
    return 0;
  }
  if (command != "run" && command != "dump" && command != "describe") {
    return wrong("unknown command '" + command + "'");
  }
  const ScriptVerbs& verbs = ScriptVerbs::registry();
  fs::path module_dir = default_module_dir();
  std::vector<std::string> names;
  std::vector<std::pair<const ScriptVerbs::RunOption*, std::string>> options;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      print_usage(std::cout);
      return 0;
    }
    const auto option = verbs.run_options().find(arg);
    const bool takes_value = arg == "--modules" || option != verbs.run_options().end();
    if (takes_value && i + 1 >= argc) return wrong("option " + arg + " needs a value");
    if (arg == "--modules") {
      module_dir = argv[++i];
      std::error_code error;
      if (!fs::is_directory(module_dir, error)) {
        return wrong("the module folder " + module_dir.string() +
                     (fs::exists(module_dir, error) ? " is not a folder" : " does not exist"));
      }
    } else if (option != verbs.run_options().end()) {
      if (command != "run") return wrong("option " + arg + " belongs to run, not " + command);
      options.emplace_back(&option->second, argv[++i]);
    } else if (arg.starts_with("-") && arg != "-") {
      return wrong("unknown option '" + arg + "'");
    } else {
      names.push_back(arg);
    }
  }
  if (names.empty()) {
    return wrong(command + (command == "run" ? " needs a script" : " needs a module"));
  }
  if (command == "describe" && names.size() != 1) {
    return wrong("describe takes one module, not " + std::to_string(names.size()));
  }
  if (command != "run" && std::find(names.begin(), names.end(), "-") != names.end()) {
    return wrong("- (standard input) is a script, and " + command + " takes modules");
  }
  if (command == "run") {
    for (const std::string& name : names) {
      if (const auto why = unreadable(name)) {
        return wrong("cannot read the script " + name + ": " + *why);
      }
    }
  }
  // Scripts run in their own folders: a module folder given relative to the
  // current one must not move with them.
  module_dir = fs::absolute(module_dir);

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
