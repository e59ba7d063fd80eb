// The module routines of every gauge module but the sound module, which binds
// to the block each time its gauge connects.
#include "module.h"

extern "C" {
void FSAPI module_init() { tarvik::bind_aircraft_state(); }
void FSAPI module_deinit() {}
}
