// p6_6: the right tile of the captain's side wall's middle row (258 x 307), background only.
#include "gauge_table.h"

GAUGEHDR p6_6_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p6_6_elements = elements(background(17021), lit_picture(99000));

Gauge p6_6{p6_6_header, "p6_6", 258, p6_6_elements};

}  // namespace
}  // namespace tarvik::side_walls
