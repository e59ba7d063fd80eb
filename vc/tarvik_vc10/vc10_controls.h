// tarvik_vc10's textures with controls: the knob and wheel APB03, the brake
// handle, the pedestal clock and its two buttons, and the instrument knobs.
// Each control writes the same record, or sends the same key event, as its
// twin on a 2D view, through the same callbacks; only the instrument knobs
// take both directions in one area.
#pragma once

#include "autopilot_box.h"
#include "autopilot_controller.h"
#include "clock.h"
#include "copilot_panel.h"
#include "flight_instruments.h"
#include "texture_gauges.h"

namespace tarvik::vc {

// ---- Instrument knobs ---------------------------------------------------------------------------
// One area takes both directions: the left button turns the knob down one step,
// the right one up; drags, repeats and releases leave it.
template <IntRecord Knob>
inline constexpr PMOUSE_FUNCTION knb_step =
    by_button<kind_bodies::step_area<Knob, -1>, kind_bodies::step_area<Knob, +1>>;

// ---- The pressure scale of the VD-10 altimeter --------------------------------------------------
// Frames 0 to 3 carry the international lettering by lighting level, 4 to 7 the
// Russian one.
FLOAT64 FSAPI SCLVD10PRESS_face_cb(PELEMENT_HEADER element);

// ---- Rows, in the module's order ----------------------------------------------------------------
namespace vc10_rows {
using namespace main_view;
using namespace copilot_view;
using pedestal::val_APBBRAKE_key_65752;
using pedestal::val_APBBRAKE_tip;

// clang-format off
inline constexpr TextureRow vc10_controls[] = {
    lit_texture("APB03", 60129, 150).with(apb03::mouse.data()),
    lit_texture("APBBRAKE", 60133, 132).with(click_area(450, kClick, val_APBBRAKE_key_65752, val_APBBRAKE_tip)),
    lit_texture("APBCLOCK", 60137, 362).with(tooltip_area(350, rd_APBCLOCK_tip)),
    lit_texture("APBCLOCK7", 60141, 34).with(click_area(34, kHeld, btn_APBCLOCK7_click, btn_APBCLOCK7_tip)),
    lit_texture("APBCLOCK8", 60145, 34).with(click_area(34, kHeld, btn_APBCLOCK8_click, btn_APBCLOCK8_tip)),
    lit_texture("KNB02", 60149, 108).with(click_area(108, kHeld, knb_step<rec::knobs(2)>, knb_KNB02_tip)),
    lit_texture("KNB03", 60153, 120).with(click_area(120, kHeld, btn_KNB03_click, btn_KNB03_tip)),
    lit_texture("KNB04", 60157, 110).with(click_area(110, kHeld, knb_step<rec::knobs(0)>, knb_Ovc08_tip)),
    lit_texture("KNB05", 60161, 140).with(click_area(140, kHeld, knb_step<rec::knobs(4)>, knb_KNB05_tip)),
    lit_texture("KNB09", 60165, 123).with(click_area(123, kHeld, btn_KNB09_click, btn_KNB09_tip)),
    lit_texture("KNB10", 60169, 110).with(click_area(110, kHeld, knb_step<rec::knobs(1)>, knb_KNB10_tip)),
    lit_texture("KNB11", 60173, 121).with(click_area(121, kHeld, btn_KNB11_click, btn_KNB11_tip)),
    lit_texture("KNB12", 60177, 110).with(click_area(110, kHeld, knb_step<rec::knobs(5)>, knb_KNB12_tip)),
    lit_texture("KNB13", 60181, 116).with(click_area(115, kHeld, knb_step<rec::knobs(6)>, knb_KNB13_tip)),
};
// clang-format on
}  // namespace vc10_rows
using vc10_rows::vc10_controls;

extern TextureGauges<vc10_controls> vc10_control_gauges;
// SCLVD10PRESS: its own two artwork sets instead of a lit texture.
extern GAUGEHDR SCLVD10PRESS_header;

}  // namespace tarvik::vc
