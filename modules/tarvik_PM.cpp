// The panel menu: one gauge, pm_1.
#include "module.h"

namespace tarvik::panel_menu {
extern GAUGEHDR pm_1_header;
}

TARVIK_MODULE_LINKAGE(&tarvik::panel_menu::pm_1_header)
