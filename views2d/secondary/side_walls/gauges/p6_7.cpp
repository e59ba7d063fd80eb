// p6_7: the left tile of the captain's side wall's bottom row (267 x 372), background only.
#include "gauge_table.h"

GAUGEHDR p6_7_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p6_7_elements = elements(background(17025), lit_picture(100000));

Gauge p6_7{p6_7_header, "p6_7", 267, p6_7_elements};

}  // namespace
}  // namespace tarvik::side_walls
