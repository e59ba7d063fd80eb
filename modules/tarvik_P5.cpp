// The overhead view: its gauges in the module's order.
#include "module.h"

extern GAUGEHDR p5_1_header, p5_2_header, p5_3_header, p5_4_header, p5_5_header, p5_6_header,
    p5_7_header, p5_8_header, p5_9_header, p5_10_header;

TARVIK_MODULE_LINKAGE(&p5_1_header, &p5_2_header, &p5_3_header, &p5_4_header, &p5_5_header,
                      &p5_6_header, &p5_7_header, &p5_8_header, &p5_9_header, &p5_10_header)
