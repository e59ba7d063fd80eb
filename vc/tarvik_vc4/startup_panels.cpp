/*
 * Defines the cover's two holders and the start-up panels' gauge set.
 */
#include "startup_panels.h"

namespace tarvik::vc::startup_panels {

// Both holders carry the same variable name, so each cover side flips one shared host value.
constinit NamedVariableHolder cover_inside{"QZ3871 Startupcov", Ownership::owned};
constinit NamedVariableHolder cover_outside{"QZ3871 Startupcov", Ownership::owned};

constinit TextureGauges<startup_panel_rows> startup_panel_gauges;

}  // namespace tarvik::vc::startup_panels
