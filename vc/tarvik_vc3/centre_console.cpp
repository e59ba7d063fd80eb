/*
 * Defines the constant-initialized gauge set for the centre console's controls Cnc04, Cnc20 and
 * Cnc28.
 */
#include "centre_console.h"

namespace tarvik::vc {

constinit TextureGauges<centre_console::controls> centre_console_gauges;

}  // namespace tarvik::vc
