/*
 * Projects points on the sphere onto a flat map centred on one place, keeping true distance from
 * the centre along each bearing. The constructor fixes the centre as a sphere point, together with
 * the unit vectors pointing east and north there. DistanceKm turns the angle from the centre into
 * kilometres, using the geo layer's own antipode distance. BearingTo takes a place's components
 * along those two vectors. Project chains both into AtDistance, and PlaceAt goes the other way,
 * from a distance and bearing back to a point.
 */
#include "host/output/azimuthal_projection.h"

#include <cmath>

#include "geo/distance.h"

namespace sptdc::host {

namespace {

constexpr double kPi = 3.141592653589793;

// Km per radian is the antipode distance over pi. It is computed once, on first use.
double KmPerRadian() {
  static const double kmPerRadian = AzimuthalEquidistant::AntipodeKm() / kPi;
  return kmPerRadian;
}

}  // namespace

AzimuthalEquidistant::AzimuthalEquidistant(double centreLongitude, double centreLatitude,
                                           MapPoint centreOnMap, double unitsPerKm)
    : centre_(SpherePointAt(centreLongitude, centreLatitude)),
      centreOnMap_(centreOnMap),
      unitsPerKm_(unitsPerKm) {
  const double lambda = DegToRad(centreLongitude);
  const double phi = DegToRad(centreLatitude);
  // These are the east and north unit vectors at the centre for points (cos φ cos λ, cos φ sin λ,
  // sin φ). Both are orthogonal to the centre.
  east_ = {-std::sin(lambda), std::cos(lambda), 0.0};
  north_ = {-std::sin(phi) * std::cos(lambda), -std::sin(phi) * std::sin(lambda), std::cos(phi)};
}

double AzimuthalEquidistant::AntipodeKm() {
  // The geo layer's own sphere, measured the way it measures a QSO.
  static const double antipodeKm = GreatCircleDistance(0.0, 0.0, 180.0, 0.0);
  return antipodeKm;
}

double AzimuthalEquidistant::DistanceKm(const SpherePoint& place) const {
  return AngleBetween(centre_, place) * KmPerRadian();
}

double AzimuthalEquidistant::BearingTo(const SpherePoint& place) const {
  // The place's own components serve, since the centre adds nothing along east_ or north_. The
  // result is clockwise from north in degrees, from -180 to 180. For example, a place due east
  // gives 90.
  return std::atan2(Dot(place, east_), Dot(place, north_)) * 180.0 / kPi;
}

double AzimuthalEquidistant::BearingTo(double longitude, double latitude) const {
  return BearingTo(SpherePointAt(longitude, latitude));
}

MapPoint AzimuthalEquidistant::AtDistance(double distanceKm, double bearingDegrees) const {
  const double radius = distanceKm * unitsPerKm_;
  const double angle = DegToRad(bearingDegrees);
  // y shrinks going north, so north is up on a map whose y grows downward. For example, a bearing
  // of 90 moves right by the radius.
  return {centreOnMap_.x + radius * std::sin(angle), centreOnMap_.y - radius * std::cos(angle)};
}

// Turns from the centre by the distance's angle towards the bearing: centre·cos d + (east·sin b +
// north·cos b)·sin d. At the antipode distance this gives the point opposite the centre.
SpherePoint AzimuthalEquidistant::PlaceAt(double distanceKm, double bearingDegrees) const {
  const double distance = distanceKm / KmPerRadian();
  const double angle = DegToRad(bearingDegrees);
  const double along = std::sin(distance);
  const double east = std::sin(angle) * along;
  const double north = std::cos(angle) * along;
  const double up = std::cos(distance);
  return {centre_.x * up + east_.x * east + north_.x * north,
          centre_.y * up + east_.y * east + north_.y * north,
          centre_.z * up + east_.z * east + north_.z * north};
}

MapPoint AzimuthalEquidistant::Project(const SpherePoint& place) const {
  return AtDistance(DistanceKm(place), BearingTo(place));
}

}  // namespace sptdc::host
