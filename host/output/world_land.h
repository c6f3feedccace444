// world_land.h - the land of the earth, for the maps.
//
// Natural Earth's 1:110m land outlines (public domain), generated into
// world_land.inc by scripts/make-world-map; that file names the source.
#pragma once

#include <vector>

#include "host/output/sphere_point.h"

namespace sptdc::host {

// The land as closed rings: the last point of each joins its first, every
// edge is the short great-circle arc between its ends, and no two edges
// cross. A place is land when it lies inside an odd number of rings (a lake
// or an inland sea is a ring inside its continent's). Made on first use.
const std::vector<std::vector<SpherePoint>>& LandRings();

// Whether a place is land by the rings above.
bool IsLand(const SpherePoint& place);

}  // namespace sptdc::host
