// The sound module's gauge "main" and its gauge callback.
#pragma once

#include "gauges.h"

namespace tarvik::sound {

extern GAUGEHDR main_header;

// Service 14 (connected to a window): finds the block and creates or fills the
// sound controller. Service 6 (update): runs the controller.
void FSAPI main_gauge_cb(PGAUGEHDR gauge, SINT32 service, UINT_PTR extra);

// The module's de-initialisation: stops every sound and releases the device.
void destroy_controller();

}  // namespace tarvik::sound
