#include "host/output/world_land.h"

#include <gtest/gtest.h>

namespace sptdc::host {
namespace {

// Places well away from any coast, over all the continents and oceans, on
// both sides of the 180th meridian, at the poles and in a hole of the land.
TEST(WorldLandTest, IsLand) {
  const struct {
    const char* name;
    double longitude, latitude;
    bool land;
  } places[] = {
      {"Sahara", 10, 23, true},
      {"Siberia", 100, 62, true},
      {"Chukotka west of 180", 179.5, 67.5, true},
      {"Chukotka east of 180", -179.5, 67.5, true},
      {"Amazonia", -60, -5, true},
      {"Ohio", -83, 40, true},
      {"Greenland", -40, 72, true},
      {"Australia", 134, -25, true},
      {"South Island", 170.5, -44, true},
      {"South Pole", 0, -90, true},
      {"Antarctica at 180", 180, -85, true},
      {"North Pole", 0, 90, false},
      {"North Atlantic", -40, 40, false},
      {"South Atlantic", -20, -30, false},
      {"North Pacific", -150, 35, false},
      {"Fiji Sea", 180, -20, false},
      {"Indian Ocean", 80, -20, false},
      {"Caspian Sea", 50.5, 42, false},
      {"Hudson Bay", -85, 60, false},
      {"Mediterranean", 18, 35, false},
  };
  for (const auto& p : places) EXPECT_EQ(IsLand(SpherePointAt(p.longitude, p.latitude)), p.land) << p.name;
}

// The edges are meant as the short great-circle arcs between their ends, so
// none may come near half a great circle, where that arc is undecided.
TEST(WorldLandTest, RingsHaveShortEdges) {
  ASSERT_FALSE(LandRings().empty());
  for (const std::vector<SpherePoint>& ring : LandRings()) {
    ASSERT_GE(ring.size(), 3u);
    for (std::size_t i = 0; i < ring.size(); ++i) {
      EXPECT_LT(AngleBetween(ring[i], ring[(i + 1) % ring.size()]), 0.1);  // radians, under 6 degrees
    }
  }
}

}  // namespace
}  // namespace sptdc::host
