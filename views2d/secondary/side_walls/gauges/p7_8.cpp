// p7_8: the left tile of the first officer's side wall's bottom row (355 x 406), background only.
#include "gauge_table.h"

GAUGEHDR p7_8_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p7_8_elements = elements(background(25033), lit_picture(89000));

Gauge p7_8{p7_8_header, "p7_8", 355, p7_8_elements};

}  // namespace
}  // namespace tarvik::side_walls
