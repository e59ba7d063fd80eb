// The virtual cockpit's lamps and NAV controls: the plain textures and the
// lamps, then the NAV receivers' pop-up textures and knob faces.
#include "vc11_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc11_texture_gauges.headers())
