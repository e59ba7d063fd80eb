#include "aircraft_state.h"
#include "module.h"

namespace tarvik {

HMODULE module_handle = nullptr;

PANELS* panels() { return ImportTable.PANELSentry.fnptr; }

namespace {
MODULE_VAR aircraft_state_var{};
}

void bind_aircraft_state() {
  aircraft_state = nullptr;
  PANELS* host = panels();
  if (host == nullptr || host->initialize_var_by_name == nullptr) return;
  aircraft_state_var = MODULE_VAR{};
  host->initialize_var_by_name(&aircraft_state_var, kAircraftStateName);
  aircraft_state = static_cast<AircraftState*>(aircraft_state_var.var_ptr);
}

namespace {

// Every gauge header of the module shares these routines; each hands the host
// the element list of the module's first gauge.
PELEMENT_HEADER first_element_list() {
  const GAUGEHDR* first = Linkage.gauge_header_ptr[0];
  return first != nullptr && first->elements_list != nullptr ? first->elements_list[0] : nullptr;
}

template <class Service, class... Args>
void forward(Service service, Args... args) {
  PANELS* host = panels();
  if (host != nullptr && host->*service != nullptr) (host->*service)(first_element_list(), args...);
}

}  // namespace
}  // namespace tarvik

using tarvik::forward;

extern "C" {

IMPORTTABLE ImportTable = {{PANELS_IMPORT_ID, nullptr}, {0, nullptr}};

// On Windows the call to turn thread notifications off fails (the C runtime
// gives every DLL thread-local storage), so thread attach and detach still
// arrive, on other threads: they change nothing.
WINBOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) {
    tarvik::module_handle = module;
    DisableThreadLibraryCalls(module);
  }
  return 1;
}

void FSAPI gauge_query_routine() { forward(&PANELS::element_list_query); }
void FSAPI gauge_install_routine(PVOID resource_file_handle) {
  forward(&PANELS::element_list_install, resource_file_handle);
}
void FSAPI gauge_initialize_routine() { forward(&PANELS::element_list_initialize); }
void FSAPI gauge_update_routine() { forward(&PANELS::element_list_update); }
void FSAPI gauge_generate_routine(UINT32 phase) { forward(&PANELS::element_list_generate, phase); }
void FSAPI gauge_draw_routine() { forward(&PANELS::element_list_plot); }
void FSAPI gauge_kill_routine() { forward(&PANELS::element_list_kill); }
}
