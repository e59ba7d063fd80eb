// The main panel view: its gauges in the module's order.
#include "module.h"

extern GAUGEHDR p0_1_header, p0_2_header, p0_3_header, p0_4_header, p0_5_header, p0_6_header,
    p0_7_header, p0_8_header, p0_9_header, p0_10_header, p0_11_header, p0_12_header, p0_13_header;

TARVIK_MODULE_LINKAGE(&p0_1_header, &p0_2_header, &p0_3_header, &p0_4_header, &p0_5_header,
                      &p0_6_header, &p0_7_header, &p0_9_header, &p0_10_header, &p0_11_header,
                      &p0_12_header, &p0_13_header, &p0_8_header)
