// The virtual cockpit's frames: the lit textures, then the front handle.
#include "vc1_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc1_texture_gauges.headers()
                         // Frt_hndl, the front handle, goes here.
)
