/*
 * Checks the azimuthal equidistant projection against distances and bearings worked out by hand,
 * against the geo layer's great-circle distance and at the poles. Each projection has a centre on
 * the sphere, a map point for that centre and a scale in units per km. Project places a point at
 * its distance times the scale along its bearing, with north up and east right. PlaceAt and
 * AtDistance go back from a distance and bearing to a place or a map point.
 */
#include "host/output/azimuthal_projection.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geo/distance.h"
#include "geo/world_pos.h"

namespace sptdc::host {
namespace {

// Centres the projection on the centre of a locator's square. An unreadable locator fails the test
// and leaves the centre at 0, 0.
AzimuthalEquidistant Centred(const char* locator, MapPoint onMap = {}, double unitsPerKm = 1.0) {
  double longitude = 0, latitude = 0;
  EXPECT_TRUE(LocatorCenter(locator, longitude, latitude)) << locator;
  return AzimuthalEquidistant(longitude, latitude, onMap, unitsPerKm);
}

TEST(AzimuthalEquidistantTest, TheWholeEarthIsADiscOfHalfAGreatCircle) {
  // pi times the geo layer's radius of 6378.16 km.
  EXPECT_NEAR(AzimuthalEquidistant::AntipodeKm(), 20037.5806, 1e-3);
}

// Distances and bearings worked out apart from the code (haversine and the
// forward azimuth, on a sphere of 6378.16 km).
struct Place {
  const char* centre;
  const char* name;
  double longitude, latitude;
  double km, bearing;
};

TEST(AzimuthalEquidistantTest, PlacesLieAtTheirDistanceAndBearing) {
  const Place places[] = {
      {"FN42", "Paris", 2.35, 48.86, 5524.39, 55.829},
      {"FN42", "Berlin", 13.4, 52.52, 6073.20, 48.016},
      {"FN42", "Sydney", 151.21, -33.87, 16262.96, -89.528},
      {"FN42", "Cape Town", 18.42, -33.92, 12441.73, 116.687},
      {"FN42", "Boston", -71.06, 42.36, 16.35, -162.426},
      {"JO62", "Paris", 2.35, 48.86, 852.36, -114.143},
      {"JO62", "Honolulu", -157.86, 21.31, 11773.29, -8.845},
      {"JO62", "Cape Town", 18.42, -33.92, 9634.70, 175.496},
  };
  const MapPoint onMap{300, 340};
  // At 0.02 units per km, Paris at 5524.39 km from FN42 is drawn about 110.5 units from the map
  // centre.
  const double unitsPerKm = 0.02;
  for (const Place& p : places) {
    const AzimuthalEquidistant projection = Centred(p.centre, onMap, unitsPerKm);
    const SpherePoint place = SpherePointAt(p.longitude, p.latitude);
    EXPECT_NEAR(projection.DistanceKm(place), p.km, 0.01) << p.centre << " to " << p.name;
    EXPECT_NEAR(projection.BearingTo(place), p.bearing, 0.001) << p.centre << " to " << p.name;
    // North is up and east is right; the expected figures carry 0.01 km and
    // 0.001 degree.
    const MapPoint drawn = projection.Project(place);
    // Degrees to radians, for std::sin and std::cos.
    const double angle = p.bearing * 3.141592653589793 / 180.0;
    EXPECT_NEAR(drawn.x, onMap.x + p.km * unitsPerKm * std::sin(angle), 5e-3) << p.centre << " to " << p.name;
    // The map's y grows downward, so a bearing of 0 degrees (north) lowers y.
    EXPECT_NEAR(drawn.y, onMap.y - p.km * unitsPerKm * std::cos(angle), 5e-3) << p.centre << " to " << p.name;
  }
}

TEST(AzimuthalEquidistantTest, DistancesAreThoseTheQsosScoreBy) {
  // JO62's centre is longitude 13, latitude 52.5, the same point that GreatCircleDistance is given
  // below.
  const AzimuthalEquidistant projection = Centred("JO62");
  const struct {
    double longitude, latitude;
  } places[] = {{13.4, 52.52}, {-71, 42.5}, {175, -39.5}, {-167, -52.6}, {0, 90}, {0, -90}};
  for (const auto& p : places) {
    // Both poles are included, where the bearing formulas have no meridian to work from, but the
    // distance must still agree to within 1e-6 km.
    EXPECT_NEAR(projection.DistanceKm(SpherePointAt(p.longitude, p.latitude)),
                GreatCircleDistance(13, 52.5, p.longitude, p.latitude), 1e-6)
        << p.longitude << " " << p.latitude;
  }
}

TEST(AzimuthalEquidistantTest, PlaceAtUndoesDistanceAndBearing) {
  // With the centre at 179.5 degrees, the first two places lie on the far side of the 180th
  // meridian.
  const AzimuthalEquidistant projection(179.5, -17.0, {}, 1.0);  // beside the 180th meridian
  const struct {
    double longitude, latitude;
  } places[] = {{-179.5, -16.0}, {178, -18}, {0, 89.9}, {-5, 17.5}, {10, -60}};
  for (const auto& p : places) {
    const SpherePoint place = SpherePointAt(p.longitude, p.latitude);
    const SpherePoint back = projection.PlaceAt(projection.DistanceKm(place), projection.BearingTo(place));
    // The round trip through distance and bearing must land within 1e-9 radians of the place.
    EXPECT_NEAR(AngleBetween(place, back), 0.0, 1e-9) << p.longitude << " " << p.latitude;
  }
}

TEST(AzimuthalEquidistantTest, FromAPoleEveryPlaceLiesSouth) {
  // At the north pole "north" is the direction of longitude 180 from the
  // centre's meridian; the bearings are those of the forward-azimuth formula.
  const AzimuthalEquidistant projection(0.0, 90.0, {}, 1.0);
  EXPECT_NEAR(projection.BearingTo(0.0, 10.0), 180.0, 1e-9);
  EXPECT_NEAR(projection.BearingTo(90.0, 10.0), 90.0, 1e-9);
  EXPECT_NEAR(projection.BearingTo(-90.0, 10.0), -90.0, 1e-9);
  // Seen from the pole, the equator is a quarter of a great circle away, which is half the
  // antipode distance.
  EXPECT_NEAR(projection.DistanceKm(SpherePointAt(123.0, 0.0)), AzimuthalEquidistant::AntipodeKm() / 2, 1e-6);
}

}  // namespace
}  // namespace sptdc::host
