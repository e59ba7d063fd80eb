// p7_5: the left tile of the first officer's side wall's middle row (355 x 301), background only.
#include "gauge_table.h"

GAUGEHDR p7_5_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p7_5_elements = elements(background(25021), lit_picture(86000));

Gauge p7_5{p7_5_header, "p7_5", 355, p7_5_elements};

}  // namespace
}  // namespace tarvik::side_walls
