// tarvik_vc7: the annunciator board of the 3D cockpit.
#pragma once

#include "annunciator_board.h"
#include "texture_gauges.h"

namespace tarvik::vc {

// The board repeats some annunciators: several lamps show one record.
// clang-format off
inline constexpr TextureRow vc7_textures[] = {
    lit_texture("TBLTop", 60001, 74),
    lit_texture("TBL21Top", 60005, 83),
    // Lamps: annunciator_lamp<tbl_shown record>.
    annunciator_lamp<0>("TBL01", 60009),
    annunciator_lamp<1>("TBL02", 60033),
    annunciator_lamp<2>("TBL03", 60057),
    annunciator_lamp<3>("TBL04", 60081),
    annunciator_lamp<4>("TBL05", 60105),
    annunciator_lamp<5>("TBL06", 60129),
    annunciator_lamp<6>("TBL07", 60153),
    annunciator_lamp<7>("TBL08", 60177),
    annunciator_lamp<8>("TBL09", 60201),
    annunciator_lamp<9>("TBL10", 60225),
    annunciator_lamp<10>("TBL11", 60249),
    annunciator_lamp<11>("TBL12", 60273),
    annunciator_lamp<12>("TBL13", 60297),
    annunciator_lamp<13>("TBL14", 60321),
    annunciator_lamp<14>("TBL15", 60345),
    annunciator_lamp<15>("TBL16", 60369),
    annunciator_lamp<16>("TBL17", 60393),
    annunciator_lamp<17>("TBL18", 60417),
    annunciator_lamp<18>("TBL19", 60441),
    annunciator_lamp<19>("TBL20", 60465),
    annunciator_lamp<20>("TBL21", 60489, 85, 85),
    annunciator_lamp<21>("TBL22", 60513),
    annunciator_lamp<22>("TBL23", 60537),
    annunciator_lamp<23>("TBL24", 60561),
    annunciator_lamp<21>("TBL25", 60585),
    annunciator_lamp<22>("TBL26", 60609),
    annunciator_lamp<23>("TBL27", 60633),
    annunciator_lamp<15>("TBL28", 60657),
    annunciator_lamp<16>("TBL29", 60681),
    annunciator_lamp<13>("TBL30", 60705),
    annunciator_lamp<17>("TBL31", 60729),
    annunciator_lamp<18>("TBL32", 60753),
    annunciator_lamp<19>("TBL33", 60777),
    annunciator_lamp<11>("TBL34", 60801),
    annunciator_lamp<10>("TBL35", 60825),
    annunciator_lamp<3>("TBL36", 60849),
    annunciator_lamp<5>("TBL37", 60873),
    annunciator_lamp<6>("TBL38", 60897),
    annunciator_lamp<1>("TBL39", 60921),
    annunciator_lamp<4>("TBL40", 60945),
    annunciator_lamp<9>("TBL41", 60969),
    annunciator_lamp<24>("TBL42", 60993),
    annunciator_lamp<25>("TBL43", 61017),
    annunciator_lamp<26>("TBL44", 61041),
    annunciator_lamp<28>("TBL45", 61065),
    annunciator_lamp<27>("TBL46", 61089),
    annunciator_lamp<29>("TBL47", 61113),
    annunciator_lamp<30>("TBL48", 61137),
    annunciator_lamp<31>("TBL49", 61161),
    annunciator_lamp<32>("TBL50", 61185),
    annunciator_lamp<33>("TBL51", 61209),
    annunciator_lamp<34>("TBL52", 61233),
    annunciator_lamp<35>("TBL53", 61257),
    annunciator_lamp<14>("TBL54", 61281),
    annunciator_lamp<36>("TBL55", 61305),
    annunciator_lamp<37>("TBL56", 61329),
    annunciator_lamp<38>("TBL57", 61353),
    annunciator_lamp<39>("TBL58", 61377),
    annunciator_lamp<40>("TBL59", 61401),
};
// clang-format on

extern TextureGauges<vc7_textures> vc7_texture_gauges;

}  // namespace tarvik::vc
