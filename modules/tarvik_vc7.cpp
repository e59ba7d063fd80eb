// The virtual cockpit's annunciator board: TBLTop, TBL21Top, TBL01 to TBL59.
#include "vc7_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc7_texture_gauges.headers())
