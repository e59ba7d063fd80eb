// The virtual cockpit's miscellaneous parts: the lit textures, then the
// start-up panel, its cover and the transponder.
#include "startup_panels.h"
#include "vc4_textures.h"

using namespace tarvik::vc::startup_panels;

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc4_texture_gauges.headers(),
                         startup_panel_gauges.headers(),  // Startup, Startup_covins, Startup_covout
                         So72_header)
