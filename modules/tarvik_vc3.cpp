// The virtual cockpit's centre console: the lit textures, those with label
// overlays, then the three controls.
#include "vc3_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc3_texture_gauges.headers()
                         // Cnc04, Cnc20 and Cnc28 go here.
)
