/*
 * Defines the front handle's owned variable holder and its constant texture table.
 */
#include "front_handle.h"

namespace tarvik::vc {

constinit NamedVariableHolder frt_hndl_animation{"QZ3871 anmfrt", Ownership::owned};
constinit TextureGauges<front_handle> front_handle_gauges;

}  // namespace tarvik::vc
