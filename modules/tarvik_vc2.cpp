// The virtual cockpit's radio parts, control columns and seats: the lit
// textures, then the control columns' buttons and trim switches.
#include "vc2_textures.h"

TARVIK_VC_MODULE_LINKAGE(tarvik::vc::vc2_texture_gauges.headers()
                         // Clmn_trim1, Clmna_btn1_front, Clmna_btn1_side, Clmna_btn2_front,
                         // Clmna_btn2_side and Clmna_trim2 go here.
)
