// p7_3: the third tile of the first officer's side wall's top row (343 x 493), background only.
#include "gauge_table.h"

GAUGEHDR p7_3_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p7_3_elements = elements(background(25013), lit_picture(84000));

Gauge p7_3{p7_3_header, "p7_3", 343, p7_3_elements};

}  // namespace
}  // namespace tarvik::side_walls
