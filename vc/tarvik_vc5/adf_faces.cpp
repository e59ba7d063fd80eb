// Ovc10b to Ovc13b, the ADF frequency faces (144 wide), one per frequency group
// of the two ADF panels: the group's dial and its two digit rings. A click on a
// face turns its dial (left up, right down) and publishes the dial's committed
// position in a named host variable that the 3D model reads; the variables are
// the model's, so the module leaves them registered at unload.
#include "overhead_console.h"

namespace tarvik::vc::overhead_console {

GAUGEHDR Ovc10b_header;
GAUGEHDR Ovc11b_header;
GAUGEHDR Ovc12b_header;
GAUGEHDR Ovc13b_header;

namespace {

constinit NamedVariableHolder Ovc10b_dial{"qz_3871_p5_303", Ownership::shared};
constinit NamedVariableHolder Ovc12b_dial{"qz_3871_p5_304", Ownership::shared};
constinit NamedVariableHolder Ovc11b_dial{"qz_3871_p5_305", Ownership::shared};
constinit NamedVariableHolder Ovc13b_dial{"qz_3871_p5_306", Ownership::shared};

// A face from its first bitmap: the lit texture, its label overlay, then the
// dial (12 positions) and the two rings (10 positions).
template <IntRecord Dial, IntRecord Ring, IntRecord SecondRing>
constexpr auto face_elements(ID bitmap) {
  return elements(lit_texture_picture(bitmap), label_overlay(bitmap + 4),
                  icon(bitmap + 8, {17, 63}, 48, drum<Dial, 12>),
                  icon(bitmap + 56, {34, 63}, 40, drum<Ring, 10>),
                  icon(bitmap + 96, {45, 63}, 40, drum<SecondRing, 10>));
}

template <IntRecord Dial>
constexpr auto face_tip = tooltip_table(text_tip<Dial>);

template <IntRecord Dial, NamedVariableHolder& Variable>
constexpr auto face_mouse = mouse_list(group({0, 0, 144, 144}, face_tip<Dial>(1),
                                             area(MOUSE_CLICKS, CURSOR_HAND,
                                                  named_knob_face<Dial, Variable>)));

// clang-format off
Gauge Ovc10b{Ovc10b_header, "Ovc10b", 144,
             face_elements<sel_Ovc10b_1, sel_Ovc10b_2, sel_Ovc10b_3>(65001),
             face_mouse<sel_Ovc10b_1, Ovc10b_dial>};
Gauge Ovc11b{Ovc11b_header, "Ovc11b", 144,
             face_elements<sel_Ovc11b_1, sel_Ovc11b_2, sel_Ovc11b_3>(65201),
             face_mouse<sel_Ovc11b_1, Ovc11b_dial>};
Gauge Ovc12b{Ovc12b_header, "Ovc12b", 144,
             face_elements<sel_Ovc12b_1, sel_Ovc12b_2, sel_Ovc12b_3>(65401),
             face_mouse<sel_Ovc12b_1, Ovc12b_dial>};
Gauge Ovc13b{Ovc13b_header, "Ovc13b", 144,
             face_elements<sel_Ovc13b_1, sel_Ovc13b_2, sel_Ovc13b_3>(65601),
             face_mouse<sel_Ovc13b_1, Ovc13b_dial>};
// clang-format on

}  // namespace
}  // namespace tarvik::vc::overhead_console
