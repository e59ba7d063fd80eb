// The virtual cockpit's overhead console: the lit textures, those with label
// overlays, then the switch groups, COM and ADF panels and ADF frequency faces.
#include "vc5_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc5_texture_gauges.headers()
                         // Ovc01, Ovc02, Ovc04, Ovc05, Ovc08, Ovc09 and Ovc10b to Ovc13b go here.
)
