// The captain's side wall. Its gauges in the module's order: p6_1 to p6_12.
#include "module.h"

extern GAUGEHDR p6_1_header, p6_2_header, p6_3_header, p6_4_header, p6_5_header, p6_6_header,
    p6_7_header, p6_8_header, p6_9_header, p6_10_header, p6_11_header, p6_12_header;

TARVIK_MODULE_LINKAGE(&p6_1_header, &p6_2_header, &p6_3_header, &p6_4_header, &p6_5_header,
                      &p6_6_header, &p6_7_header, &p6_8_header, &p6_9_header, &p6_10_header,
                      &p6_11_header, &p6_12_header)
