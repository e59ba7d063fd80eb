// p6_9: the right tile of the captain's side wall's bottom row (258 x 372), background only.
#include "gauge_table.h"

GAUGEHDR p6_9_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p6_9_elements = elements(background(17033), lit_picture(102000));

Gauge p6_9{p6_9_header, "p6_9", 258, p6_9_elements};

}  // namespace
}  // namespace tarvik::side_walls
