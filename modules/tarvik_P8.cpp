// The left circuit-breaker panel: one gauge, p8_1.
#include "module.h"

extern GAUGEHDR p8_1_header;

TARVIK_MODULE_LINKAGE(&p8_1_header)
