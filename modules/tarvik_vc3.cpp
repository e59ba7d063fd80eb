// The virtual cockpit's centre console: the lit textures, those with label
// overlays, then the three controls.
#include "centre_console.h"
#include "vc3_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc3_texture_gauges.headers(),
                         tarvik::vc::centre_console_gauges.headers())
