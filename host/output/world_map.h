// world_map.h - the land on the host's maps.
#pragma once

#include <string>

#include "host/output/azimuthal_projection.h"

namespace sptdc::host {

// The land within radiusKm of the projection's centre as the data of one SVG
// path, to be filled with fill-rule="evenodd": M and L commands in absolute
// user units rounded to 0.1, each subpath closed with Z. The land is cut at
// that circle and follows it where land reaches it. A radius beyond
// AntipodeKm() is cut 1 km short of the antipode, which the projection draws
// as the whole rim of the earth's disc. Empty when no land lies within the
// circle.
std::string WorldLandPath(const AzimuthalEquidistant& projection, double radiusKm);

}  // namespace sptdc::host
