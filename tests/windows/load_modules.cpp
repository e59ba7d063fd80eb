// Loads gauge modules with the platform's loader and checks what the host reads
// from each before it calls the module: Linkage and ImportTable are the only
// names it finds, with their fixed fields, and every gauge header (filled by
// the module's static constructors) has the version the host expects. Then a
// thread starts and ends while all are loaded, so every module gets thread
// notifications, and the modules unload.
//
//   load_modules FOLDER MODULE...
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "gauges.h"
#include "module_loader.h"

namespace {

namespace loader = tarvik::platform;

struct Loaded {
  std::string name;
  void* module;
  const GAUGESLINKAGE* linkage;
};

int failures = 0;

void fail(const std::string& module, const std::string& what) {
  std::cout << module << ": " << what << "\n";
  ++failures;
}

int gauge_count(const Loaded& m) {
  int count = 0;
  while (count < MAX_GAUGES_PER_MODULE && m.linkage->gauge_header_ptr[count] != nullptr) ++count;
  return count;
}

void check(const Loaded& m) {
  const GAUGESLINKAGE& l = *m.linkage;
  if (l.ModuleID != GAUGE_MODULE_ID || l.ModuleFlags != 0 || l.ModulePriority != 0 ||
      l.ModuleVersion != GAUGE_MODULE_VERSION_FSX) {
    fail(m.name, "Linkage's fixed fields differ");
  }
  if (l.ModuleInit == nullptr || l.ModuleDeinit == nullptr)
    fail(m.name, "a module routine is null");
  const int count = gauge_count(m);
  if (count == 0) fail(m.name, "no gauge");
  for (int i = 0; i < count; ++i) {
    const GAUGEHDR& h = *l.gauge_header_ptr[i];
    if (h.gauge_header_version != GAUGE_HEADER_VERSION_FSX || h.gauge_name == nullptr) {
      fail(m.name, "gauge header " + std::to_string(i) + " is not filled in");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  loader::write_standard_streams_as_bytes();
  if (argc < 3) {
    std::cerr << "usage: load_modules FOLDER MODULE...\n";
    return 2;
  }
  if (loader::running_program_folder().empty()) fail("load_modules", "no folder of its own");

  std::vector<Loaded> loaded;
  for (int i = 2; i < argc; ++i) {
    const std::string name = argv[i];
    std::string error;
    void* module = loader::load_module(
        std::filesystem::path(argv[1]) / (name + std::string(loader::module_file_extension())),
        error);
    if (module == nullptr) {
      fail(name, "cannot load: " + error);
      continue;
    }
    const auto* linkage =
        static_cast<const GAUGESLINKAGE*>(loader::find_module_symbol(module, "Linkage"));
    const auto* imports =
        static_cast<const IMPORTTABLE*>(loader::find_module_symbol(module, "ImportTable"));
    if (linkage == nullptr || imports == nullptr) {
      fail(name, "no Linkage or ImportTable");
      loader::unload_module(module);
      continue;
    }
    if (imports->PANELSentry.fnID != PANELS_IMPORT_ID || imports->PANELSentry.fnptr != nullptr) {
      fail(name, "ImportTable's PANELS entry differs");
    }
    for (const char* internal : {"DllMain", "module_init", "gauge_draw_routine"}) {
      if (loader::find_module_symbol(module, internal) != nullptr) {
        fail(name, std::string("exports ") + internal);
      }
    }
    loaded.push_back({name, module, linkage});
    check(loaded.back());
  }

  std::thread([] {}).join();

  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) {
    check(*it);
    std::cout << it->name << ": " << gauge_count(*it) << " gauges\n";
    loader::unload_module(it->module);
  }
  std::cout << loaded.size() << " of " << argc - 2 << " modules loaded and unloaded, " << failures
            << " failures\n";
  return failures == 0 && static_cast<int>(loaded.size()) == argc - 2 ? 0 : 1;
}
