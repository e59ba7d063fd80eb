// The virtual cockpit's lamps and NAV controls: the plain textures and the
// lamps, then the NAV receivers' pop-up textures and knob faces.
#include "nav_knob_faces.h"
#include "vc11_textures.h"

extern GAUGEHDR p6_10_header, p6_11_header, p7_11_header, p7_12_header;

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc11_texture_gauges.headers(), p6_10_header, p6_11_header,
                         p7_11_header, p7_12_header, tarvik::vc::vc11_knob_face_gauges.headers())
