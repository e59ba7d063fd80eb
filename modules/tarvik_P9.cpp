// The right circuit-breaker panel: one gauge, p9_1.
#include "module.h"

extern GAUGEHDR p9_1_header;

TARVIK_MODULE_LINKAGE(&p9_1_header)
