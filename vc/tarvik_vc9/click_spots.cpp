/*
 * Defines the gauge object declared extern in the header, built over the vc9_click_spots rows;
 * constinit makes its initialization static.
 */
#include "click_spots.h"

namespace tarvik::vc {

constinit TextureGauges<vc9_click_spots> vc9_click_spot_gauges;

}  // namespace tarvik::vc
