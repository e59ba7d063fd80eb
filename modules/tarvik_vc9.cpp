// The virtual cockpit's instrument needles, covers and click spots: the lit
// textures and the two language covers, then the click spots and knobs.
#include "vc9_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc9_texture_gauges.headers()
                         // The click spots Pn_nnnA and the knobs glt1 to glt7 go here.
)
