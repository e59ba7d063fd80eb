// What every cockpit module carries at its edge with the host: the entry point,
// Linkage and ImportTable, the binding to the aircraft-state block, and the seven
// standard gauge routines that every gauge header of the module shares.
#pragma once

#include "gauges.h"
#include "win32.h"

namespace tarvik {

// The host variable under which the systems module publishes the block.
inline constexpr const char* kAircraftStateName = "OZVQHEAD80L7J0";

// The module's instance handle, kept by DllMain.
extern HMODULE module_handle;

// The host's service table, as the host wrote it into ImportTable (null before).
PANELS* panels();

// Looks the block up and keeps its address (null when the host has none).
void bind_aircraft_state();

}  // namespace tarvik

extern "C" {
TARVIK_EXPORT WINBOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID reserved);
TARVIK_EXPORT void FSAPI module_init();
TARVIK_EXPORT void FSAPI module_deinit();

TARVIK_EXPORT void FSAPI gauge_query_routine();
TARVIK_EXPORT void FSAPI gauge_install_routine(PVOID resource_file_handle);
TARVIK_EXPORT void FSAPI gauge_initialize_routine();
TARVIK_EXPORT void FSAPI gauge_update_routine();
TARVIK_EXPORT void FSAPI gauge_generate_routine(UINT32 phase);
TARVIK_EXPORT void FSAPI gauge_draw_routine();
TARVIK_EXPORT void FSAPI gauge_kill_routine();

extern TARVIK_EXPORT IMPORTTABLE ImportTable;
// Defined by each module with TARVIK_MODULE_LINKAGE, its gauges in the module's order.
extern TARVIK_EXPORT GAUGESLINKAGE Linkage;
}

#define TARVIK_MODULE_LINKAGE(...)                                          \
  extern "C" {                                                              \
  TARVIK_EXPORT GAUGESLINKAGE Linkage = {                                   \
      GAUGE_MODULE_ID,          module_init,           module_deinit, 0, 0, \
      GAUGE_MODULE_VERSION_FSX, {__VA_ARGS__, nullptr}};                    \
  }
