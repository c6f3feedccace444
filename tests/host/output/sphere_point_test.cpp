#include "host/output/sphere_point.h"

#include <gtest/gtest.h>

namespace sptdc::host {
namespace {

// A ring's corner on the arc: crossing the ring counts once, touching it
// counts none or twice, so the parity of a land test stays right.
TEST(ArcsCrossTest, ACornerOnTheArcCountsAsTheRingPasses) {
  const SpherePoint west = SpherePointAt(-10, 0), east = SpherePointAt(10, 0);
  const SpherePoint corner = SpherePointAt(0, 0);
  const SpherePoint north = SpherePointAt(0, 5), south = SpherePointAt(0, -5);
  const SpherePoint northEast = SpherePointAt(5, 5), southEast = SpherePointAt(5, -5);
  const auto crossings = [&](const SpherePoint& before, const SpherePoint& after) {
    return int(ArcsCross(west, east, before, corner)) + int(ArcsCross(west, east, corner, after));
  };
  EXPECT_EQ(crossings(north, south), 1);
  EXPECT_EQ(crossings(south, north), 1);
  EXPECT_EQ(crossings(north, northEast) % 2, 0);
  EXPECT_EQ(crossings(south, southEast) % 2, 0);
}

TEST(ArcsCrossTest, OnlyTheShortArcsCount) {
  const SpherePoint a1 = SpherePointAt(-10, 0), a2 = SpherePointAt(10, 0);
  EXPECT_TRUE(ArcsCross(a1, a2, SpherePointAt(3, -4), SpherePointAt(2, 6)));
  // The same great circles meet again opposite, at longitude 180.
  EXPECT_FALSE(ArcsCross(a1, a2, SpherePointAt(-178, -4), SpherePointAt(178, 6)));
  EXPECT_TRUE(ArcsCross(SpherePointAt(170, 0), SpherePointAt(-170, 0), SpherePointAt(-178, -4),
                        SpherePointAt(178, 6)));
  // Beyond an end of either arc.
  EXPECT_FALSE(ArcsCross(a1, a2, SpherePointAt(12, -4), SpherePointAt(12, 6)));
  EXPECT_FALSE(ArcsCross(a1, a2, SpherePointAt(3, 1), SpherePointAt(2, 6)));
  // No length.
  EXPECT_FALSE(ArcsCross(a1, a2, SpherePointAt(3, -4), SpherePointAt(3, -4)));
}

TEST(SpherePointTest, AnglesNearAndOpposite) {
  EXPECT_NEAR(AngleBetween(SpherePointAt(0, 0), SpherePointAt(180, 0)), 3.141592653589793, 1e-12);
  EXPECT_NEAR(AngleBetween(SpherePointAt(0, 0), SpherePointAt(1e-7, 0)), 1e-7 * 3.141592653589793 / 180,
              1e-18);
  EXPECT_NEAR(AngleBetween(SpherePointAt(45, 90), SpherePointAt(-135, 90)), 0.0, 1e-15);
}

}  // namespace
}  // namespace sptdc::host
