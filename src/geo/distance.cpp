/*
 * Turns two locators into their centres, the great-circle distance between them in kilometres, and
 * that distance into contest points.
 */
#include "geo/distance.h"

#include <cmath>

#include "geo/world_pos.h"

namespace sptdc {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kEarthRadiusKm = 6378.16;

}  // namespace

double DegToRad(double degrees) { return (degrees * kPi) / 180.0; }

double GreatCircleDistance(double longitude1, double latitude1, double longitude2, double latitude2) {
  const double phi1 = DegToRad(latitude1);
  const double phi2 = DegToRad(latitude2);
  // Only the longitude difference enters, and cos is even, so its sign does not matter.
  const double delta = DegToRad(longitude1 - longitude2);
  const double c = (std::cos(phi1) * std::cos(phi2)) * std::cos(delta);
  const double s = std::sin(phi1) * std::sin(phi2);
  return std::acos(s + c) * kEarthRadiusKm;
}

double LocatorDistance(const std::string& a, const std::string& b) {
  double longitudeA, latitudeA, longitudeB, latitudeB;
  if (!LocatorCenter(a, longitudeA, latitudeA)) return -1.0;
  if (!LocatorCenter(b, longitudeB, latitudeB)) return -1.0;
  const double d = GreatCircleDistance(longitudeA, latitudeA, longitudeB, latitudeB);
  // Adding 0.5 and then truncating rounds halves up for the non-negative distances acos gives:
  // 499.5 km becomes 500.
  return std::trunc(d + 0.5);
}

int QsoPoints(double distanceKm) {
  // Written so that NaN, which compares false, takes the 1-point branch.
  if (!(distanceKm >= kPointsStepKm)) return 1;
  // One point per started step: 499 km gives 1, 500 gives 2, and 1250 gives 3.5, truncated to 3.
  return static_cast<int>(distanceKm / kPointsStepKm + 1.0);
}

}  // namespace sptdc
