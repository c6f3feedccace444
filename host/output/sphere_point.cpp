/*
 * Vector arithmetic on unit vectors from the earth's centre: SpherePointAt turns degrees into one,
 * and Dot and Cross build the angle, arc-middle and arc-crossing tests on them.
 */
#include "host/output/sphere_point.h"

#include <cmath>

#include "geo/distance.h"

namespace sptdc::host {

namespace {

SpherePoint Scaled(const SpherePoint& a, double factor) { return {a.x * factor, a.y * factor, a.z * factor}; }

SpherePoint Sum(const SpherePoint& a, const SpherePoint& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

double Length(const SpherePoint& a) { return std::sqrt(Dot(a, a)); }

}  // namespace

SpherePoint SpherePointAt(double longitude, double latitude) {
  const double lambda = DegToRad(longitude);
  const double phi = DegToRad(latitude);
  // Longitude 90, latitude 0 gives (0, 1, 0); latitude 90 gives (0, 0, 1) at any longitude.
  return {std::cos(phi) * std::cos(lambda), std::cos(phi) * std::sin(lambda), std::sin(phi)};
}

double Dot(const SpherePoint& a, const SpherePoint& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

SpherePoint Cross(const SpherePoint& a, const SpherePoint& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

double AngleBetween(const SpherePoint& a, const SpherePoint& b) {
  // The cross product's length is the sine and the dot product the cosine, so atan2 stays accurate
  // near 0 and pi, where acos alone loses precision.
  return std::atan2(Length(Cross(a, b)), Dot(a, b));
}

SpherePoint ArcMiddle(const SpherePoint& a, const SpherePoint& b) {
  const SpherePoint sum = Sum(a, b);
  // The sum is zero for opposite places, hence the header's precondition.
  return Scaled(sum, 1.0 / Length(sum));
}

bool ArcsCross(const SpherePoint& a1, const SpherePoint& a2, const SpherePoint& b1, const SpherePoint& b2) {
  const SpherePoint normalA = Cross(a1, a2);
  // A zero normal means an arc of no length or with opposite ends.
  if (Dot(normalA, normalA) == 0 || Dot(Cross(b1, b2), Cross(b1, b2)) == 0) return false;
  const double side1 = Dot(normalA, b1);
  const double side2 = Dot(normalA, b2);
  // A zero side counts as not positive, so an end exactly on a1-a2's circle goes with the negative
  // side.
  if ((side1 > 0) == (side2 > 0)) return false;
  // The point of b1-b2 on the great circle of a1-a2: a combination of b1 and
  // b2 with weights of one sign, so on the short arc between them.
  const SpherePoint meet = Sum(Scaled(b1, std::fabs(side2)), Scaled(b2, std::fabs(side1)));
  // Meet lies on the short arc a1-a2 only when both cross products point along its normal.
  return Dot(Cross(a1, meet), normalA) >= 0 && Dot(Cross(meet, a2), normalA) >= 0;
}

}  // namespace sptdc::host
