#include "host/output/world_land.h"

#include <cstdint>

namespace sptdc::host {

namespace {

#include "world_land.inc"  // beside this file: data, not a header of the layer

}  // namespace

const std::vector<std::vector<SpherePoint>>& LandRings() {
  static const std::vector<std::vector<SpherePoint>> rings = [] {
    std::vector<std::vector<SpherePoint>> made;
    std::int32_t begin = 0;
    for (const std::int32_t end : kLandRingEnds) {
      std::vector<SpherePoint>& ring = made.emplace_back();
      for (std::int32_t i = begin; i < end; ++i)
        ring.push_back(
            SpherePointAt(kLandPoints[i][0] / kLandUnitsPerDegree, kLandPoints[i][1] / kLandUnitsPerDegree));
      begin = end;
    }
    return made;
  }();
  return rings;
}

bool IsLand(const SpherePoint& place) {
  // Two places of open sea, 120 degrees apart: the one nearer the place is
  // the start of an arc to it, which crosses the rings an odd number of times
  // when the place is land. The nearer one is never close to opposite the
  // place, where the arc between them would be undefined.
  static const SpherePoint kPacific = SpherePointAt(-150.0, 0.0);
  static const SpherePoint kAtlantic = SpherePointAt(-30.0, 0.0);
  const SpherePoint& sea = Dot(place, kPacific) > Dot(place, kAtlantic) ? kPacific : kAtlantic;
  bool land = false;
  for (const std::vector<SpherePoint>& ring : LandRings()) {
    for (std::size_t i = 0; i < ring.size(); ++i) {
      if (ArcsCross(sea, place, ring[i], ring[(i + 1) % ring.size()])) land = !land;
    }
  }
  return land;
}

}  // namespace sptdc::host
