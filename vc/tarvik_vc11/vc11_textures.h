// tarvik_vc11: the 3D cockpit's single lamps and plain textures beside them.
#pragma once

#include "lens_lamps.h"
#include "texture_gauges.h"

namespace tarvik::vc {

// clang-format off
inline constexpr TextureRow vc11_textures[] = {
    lit_texture("MISC01", 60001, 256),
    lit_texture("MISC02", 60005, 256),
    lit_texture("MISC03", 60009, 256),
    lit_texture("lmp00", 60013, kLensSize),
    // Lamps: lamp_rule_lens<lamp_signal and lamp_shown record>.
    lens_lamp("lmp01", kGreenLens, lamp_rule_lens<26>),
    lens_lamp("lmp02", kGreenLens, lamp_rule_lens<27>),
    lens_lamp("lmp03", kGreenLens, lamp_rule_lens<28>),
    lens_lamp("lmp04", kRedLens, lamp_rule_lens<13>),
    lens_lamp("lmp05", kRedLens, lamp_rule_lens<14>),
    lens_lamp("lmp06", kYellowLens, lamp_rule_lens<15>),
    lens_lamp("lmp07", kGreenLens, lamp_rule_lens<16>),
    lens_lamp("lmp08", kYellowLens, lamp_rule_lens<17>),
    lens_lamp("lmp09", kRedLens, lamp_rule_lens<18>),
    lens_lamp("lmp10", kGreenLens, lamp_rule_lens<19>),
    lens_lamp("lmp11", kYellowLens, lamp_rule_lens<29>),
    lens_lamp("lmp12", kGreenLens, lamp_rule_lens<30>),
    lens_lamp("lmp13", kGreenLens, lamp_rule_lens<33>),
    lens_lamp("lmp14", kGreenLens, lamp_rule_lens<34>),
    lens_lamp("lmp15", kGreenLens, lamp_rule_lens<35>),
    lens_lamp("lmp16", kGreenLens, lamp_rule_lens<36>),
    lens_lamp("lmp17", kGreenLens, lamp_rule_lens<38>),
    lens_lamp("lmp18", kRedLens, lamp_rule_lens<39>),
    lens_lamp("lmp19", kRedLens, lamp_rule_lens<37>),
    lens_lamp("lmp20", kGreenLens, lamp_rule_lens<40>),
    lens_lamp("lmp21", kGreenLens, lamp_rule_lens<41>),
    lens_lamp("lmp22", kYellowLens, lamp_rule_lens<12>),
    lens_lamp("lmp23", kPaleYellowLens, value_lens<rec::values(33)>),
    lens_lamp("lmp24", kGreenLens, value_lens<rec::tbl_shown(27)>),
    lens_lamp("lmp25", kGreenLens, lamp_rule_lens<47>),
    lens_lamp("lmp26", kGreenLens, lamp_rule_lens<48>),
    lens_lamp("lmp27", kGreenLens, lamp_rule_lens<49>),
};
// clang-format on

extern TextureGauges<vc11_textures> vc11_texture_gauges;

}  // namespace tarvik::vc
