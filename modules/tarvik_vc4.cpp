// The virtual cockpit's miscellaneous parts: the lit textures, then the
// start-up panel, its cover and the transponder.
#include "vc4_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc4_texture_gauges.headers()
                         // Startup, Startup_covins, Startup_covout and So72 go here.
)
