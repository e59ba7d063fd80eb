// The pedestal view, its autopilot controller and the controller's pop-up: the
// gauges in the module's order.
#include "module.h"

extern GAUGEHDR p4_1_header, p4_2_header, p4_3_header, p4_4_header, p4_5_header, p4_6_header,
    p4_7_header;

TARVIK_MODULE_LINKAGE(&p4_1_header, &p4_2_header, &p4_3_header, &p4_4_header, &p4_5_header,
                      &p4_6_header, &p4_7_header)
