// The virtual cockpit's autopilot box and instrument knobs: the lit textures,
// then the gauges with controls.
#include "vc10_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc10_texture_gauges.headers()
                         // APB01, APB03, APBBRAKE, APBCLOCK, APBCLOCK7, APBCLOCK8, KNB02 to
                         // KNB05, KNB09 to KNB13 and SCLVD10PRESS go here.
)
