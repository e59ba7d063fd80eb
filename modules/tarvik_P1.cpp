// The co-pilot's view: its gauges in the module's order, which is
// p1_1, p1_2, p1_3, p1_4, p1_5, p1_7, p1_6 (the two pop-ups last, p1_7 first).
#include "module.h"

extern GAUGEHDR p1_1_header, p1_2_header, p1_3_header, p1_4_header, p1_5_header, p1_6_header,
    p1_7_header;

TARVIK_MODULE_LINKAGE(&p1_1_header, &p1_2_header, &p1_3_header, &p1_4_header, &p1_5_header,
                      &p1_7_header, &p1_6_header)
