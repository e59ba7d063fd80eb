// The virtual cockpit's instrument needles, covers and click spots: the lit
// textures and the two language covers, then the click spots and knobs.
#include "click_spots.h"
#include "vc9_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc9_texture_gauges.headers(),
                         tarvik::vc::vc9_click_spot_gauges.headers())
