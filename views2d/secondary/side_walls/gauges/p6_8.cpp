// p6_8: the middle tile of the captain's side wall's bottom row (1075 x 372), background only.
#include "gauge_table.h"

GAUGEHDR p6_8_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p6_8_elements = elements(background(17029), lit_picture(101000));

Gauge p6_8{p6_8_header, "p6_8", 1075, p6_8_elements};

}  // namespace
}  // namespace tarvik::side_walls
