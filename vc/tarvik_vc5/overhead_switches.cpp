// Ovc01 (exterior light switches) and Ovc02 (fire switches): lit textures with
// their switch areas.
#include "overhead_console.h"

namespace tarvik::vc::overhead_console {

constinit TextureGauges<overhead_switch_rows> overhead_switch_gauges;

}  // namespace tarvik::vc::overhead_console
