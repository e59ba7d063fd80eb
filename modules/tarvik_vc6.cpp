// The virtual cockpit's main instrument panel: the lit textures, those with a
// label overlay, then the language pairs and the gauges with controls.
#include "vc6_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc6_texture_gauges.headers()
                         // The language pairs Pri03, Pri09, Pri21, Pri56, Pri59 and Pri60 go
                         // here, then Pri04, Pri05, Pri07, Pri11, Pri14, Pri16 to Pri20,
                         // Pri22 to Pri29, Pri31, Pri33 to Pri35, Pri40 to Pri42, Pri44 to
                         // Pri46, Pri49 to Pri54, Pri57, Pri58, Pri61 to Pri64, Pri66, Pri67.
)
