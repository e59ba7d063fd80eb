/*
 * Defines the constant-initialized gauge set for the control columns' buttons and trim switches.
 */
#include "control_column.h"

namespace tarvik::vc {

constinit TextureGauges<control_column::controls> control_column_gauges;

}  // namespace tarvik::vc
