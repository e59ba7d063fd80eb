// The virtual cockpit's main instrument panel: the lit textures, those with a
// label overlay, then the language pairs and the gauges with controls.
#include "main_panel.h"
#include "vc6_textures.h"

namespace main_panel = tarvik::vc::main_panel;

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc6_texture_gauges.headers(),
                         // The language pairs Pri03, Pri09, Pri21, Pri56, Pri59 and Pri60,
                         // then Pri04, Pri05, Pri07, Pri11, Pri14, Pri16 to Pri20,
                         // Pri22 to Pri29, Pri31, Pri33 to Pri35, Pri40 to Pri42, Pri44 to
                         // Pri46, Pri49 to Pri54, Pri57, Pri58, Pri61 to Pri64, Pri66, Pri67.
                         main_panel::from_Pri03_gauges.headers(), main_panel::Pri18_header,
                         main_panel::from_Pri19_gauges.headers(), main_panel::Pri26_header,
                         main_panel::from_Pri27_gauges.headers(), main_panel::Pri35_header,
                         main_panel::from_Pri40_gauges.headers(), main_panel::Pri46_header,
                         main_panel::from_Pri49_gauges.headers(), main_panel::Pri66_header,
                         main_panel::from_Pri67_gauges.headers())
