// The virtual cockpit's frames: the lit textures, then the front handle.
#include "front_handle.h"
#include "vc1_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc1_texture_gauges.headers(),
                         tarvik::vc::front_handle_gauges.headers())
