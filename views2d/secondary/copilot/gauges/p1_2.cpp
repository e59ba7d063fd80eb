// p1_2: the right windshield pillar of the co-pilot's view, a lit picture only.
#include "gauge_table.h"

GAUGEHDR p1_2_header;

namespace tarvik::copilot_view {
namespace {

constexpr auto p1_2_elements = elements(background(32000), lit_picture(32001));

Gauge p1_2{p1_2_header, "p1_2", 490, p1_2_elements};

}  // namespace
}  // namespace tarvik::copilot_view
