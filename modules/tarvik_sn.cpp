// The sound module: its one gauge, "main".
#include "main_gauge.h"
#include "module.h"

TARVIK_MODULE_LINKAGE(&tarvik::sound::main_header)
