// p0_1: the left windshield pillar of the captain's main view, a lit picture only.
#include "gauge_table.h"

GAUGEHDR p0_1_header;

namespace tarvik::main_view {
namespace {

constexpr auto p0_1_elements = elements(background(11000), lit_picture(11001));

Gauge p0_1{p0_1_header, "p0_1", 488, p0_1_elements};

}  // namespace
}  // namespace tarvik::main_view
