// The virtual cockpit's radio parts, control columns and seats: the lit
// textures, then the control columns' buttons and trim switches.
#include "control_column.h"
#include "vc2_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc2_texture_gauges.headers(),
                         tarvik::vc::control_column_gauges.headers())
