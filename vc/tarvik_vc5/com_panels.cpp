// Ovc04 and Ovc05, the COM1 and COM2 control panels (458 wide): a knob on each
// side that tunes the host's radio by key events, and the frequency drums that
// the systems module writes. The face, the lettering and the drums exist in an
// unlit and a lit set, picked by the radio's power (conditions[4], [5]).
#include "overhead_console.h"

namespace tarvik::vc::overhead_console {

GAUGEHDR Ovc04_header;
GAUGEHDR Ovc05_header;

namespace {

// Pairs: the set drawn while the radio is off, then the one drawn while on.
// clang-format off
constexpr auto Ovc04_elements = elements(
    lit_texture_picture(61101),
    icon(61105, {0, 0}, 4, lit_while_on<cond_Ovc04>),
    icon_pair(61109, 61113, {64, 104}, 4, power_set_label<cond_Ovc04>),
    icon_pair(61117, 61121, {224, 175}, 4, power_set_label<cond_Ovc04>),
    icon_pair(61125, 61129, {347, 104}, 4, power_set_label<cond_Ovc04>),
    icon_pair(61201, 61273, {182, 90}, 72, power_set_drum<cond_Ovc04, val_Ovc04_1, 18>),
    icon_pair(61345, 61385, {244, 90}, 40, power_set_drum<cond_Ovc04, val_Ovc04_2, 10>),
    icon_pair(61425, 61441, {272, 90}, 16, power_set_drum<cond_Ovc04, val_Ovc04_3, 4>));

constexpr auto Ovc04_tip = tooltip_table(stp_Ovc04_2_tip, stp_Ovc04_1_tip);

constexpr auto Ovc04_mouse = mouse_list(
    group({100, 130, 52, 52}, Ovc04_tip(1),
          area(kClick, kHand, com_knob<stp_Ovc04_2, KEY_COM1_LEFT_KNOB_DOWN, KEY_COM1_LEFT_KNOB_UP>)),
    group({343, 130, 52, 52}, Ovc04_tip(2),
          area(kClick, kHand, com_knob<stp_Ovc04_1, KEY_COM1_RIGHT_KNOB_DOWN, KEY_COM1_RIGHT_KNOB_UP>)));

constexpr auto Ovc05_elements = elements(
    lit_texture_picture(62101),
    icon(62105, {0, 0}, 4, lit_while_on<cond_Ovc05>),
    icon_pair(62109, 62113, {81, 107}, 4, power_set_label<cond_Ovc05>),
    icon_pair(62117, 62121, {249, 176}, 4, power_set_label<cond_Ovc05>),
    icon_pair(62125, 62129, {373, 107}, 4, power_set_label<cond_Ovc05>),
    icon_pair(62201, 62273, {207, 90}, 72, power_set_drum<cond_Ovc05, val_Ovc05_1, 18>),
    icon_pair(62345, 62385, {269, 90}, 40, power_set_drum<cond_Ovc05, val_Ovc05_2, 10>),
    icon_pair(62425, 62441, {297, 90}, 16, power_set_drum<cond_Ovc05, val_Ovc05_3, 4>));

constexpr auto Ovc05_tip = tooltip_table(stp_Ovc05_2_tip, stp_Ovc05_1_tip);

constexpr auto Ovc05_mouse = mouse_list(
    group({127, 130, 52, 52}, Ovc05_tip(1),
          area(kClick, kHand, com_knob<stp_Ovc05_2, KEY_COM2_LEFT_KNOB_DOWN, KEY_COM2_LEFT_KNOB_UP>)),
    group({369, 130, 52, 52}, Ovc05_tip(2),
          area(kClick, kHand, com_knob<stp_Ovc05_1, KEY_COM2_RIGHT_KNOB_DOWN, KEY_COM2_RIGHT_KNOB_UP>)));
// clang-format on

Gauge Ovc04{Ovc04_header, "Ovc04", 458, Ovc04_elements, Ovc04_mouse};
Gauge Ovc05{Ovc05_header, "Ovc05", 458, Ovc05_elements, Ovc05_mouse};

}  // namespace
}  // namespace tarvik::vc::overhead_console
