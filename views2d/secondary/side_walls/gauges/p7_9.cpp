// p7_9: the middle tile of the first officer's side wall's bottom row (904 x 406), background only.
#include "gauge_table.h"

GAUGEHDR p7_9_header;

namespace tarvik::side_walls {
namespace {

constexpr auto p7_9_elements = elements(background(25037), lit_picture(90000));

Gauge p7_9{p7_9_header, "p7_9", 904, p7_9_elements};

}  // namespace
}  // namespace tarvik::side_walls
