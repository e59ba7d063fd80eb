// The main panel view: its gauges in the module's order.
#include "module.h"

extern GAUGEHDR p0_1_header, p0_2_header, p0_3_header, p0_4_header;

TARVIK_MODULE_LINKAGE(&p0_1_header, &p0_2_header, &p0_3_header, &p0_4_header)
