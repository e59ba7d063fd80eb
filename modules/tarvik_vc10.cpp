// The virtual cockpit's autopilot box and instrument knobs: the lit textures,
// then the gauges with controls.
#include "vc10_controls.h"
#include "vc10_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc10_texture_gauges.headers(), tarvik::vc::APB01_header,
                         tarvik::vc::vc10_control_gauges.headers(), tarvik::vc::SCLVD10PRESS_header)
