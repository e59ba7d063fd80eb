// The virtual cockpit's further panel textures.
#include "vc8_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc8_texture_gauges.headers())
