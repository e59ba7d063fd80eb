// The first officer's side wall. Its gauges in the module's order: p7_1 to p7_13.
#include "module.h"

extern GAUGEHDR p7_1_header, p7_2_header, p7_3_header, p7_4_header, p7_5_header, p7_6_header,
    p7_7_header, p7_8_header, p7_9_header, p7_10_header, p7_11_header, p7_12_header, p7_13_header;

TARVIK_MODULE_LINKAGE(&p7_1_header, &p7_2_header, &p7_3_header, &p7_4_header, &p7_5_header,
                      &p7_6_header, &p7_7_header, &p7_8_header, &p7_9_header, &p7_10_header,
                      &p7_11_header, &p7_12_header, &p7_13_header)
