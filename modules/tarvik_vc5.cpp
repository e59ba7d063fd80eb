// The virtual cockpit's overhead console: the lit textures, those with label
// overlays, then the switch groups, COM and ADF panels and ADF frequency faces.
#include "overhead_console.h"
#include "vc5_textures.h"

using namespace tarvik::vc::overhead_console;

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc5_texture_gauges.headers(),
                         overhead_switch_gauges.headers(),  // Ovc01, Ovc02
                         Ovc04_header, Ovc05_header, Ovc08_header, Ovc09_header, Ovc10b_header,
                         Ovc11b_header, Ovc12b_header, Ovc13b_header)
