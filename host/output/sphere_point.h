// sphere_point.h - a place on the earth as a unit vector from its centre.
//
// The maps' geometry works with these rather than with longitude and
// latitude, so that the poles and the 180th meridian are places like any
// other and a great-circle arc is the plane through its two ends.
#pragma once

namespace sptdc::host {

struct SpherePoint {
  double x = 0, y = 0, z = 1;
};

// Longitude and latitude in degrees, east and north positive.
SpherePoint SpherePointAt(double longitude, double latitude);

double Dot(const SpherePoint& a, const SpherePoint& b);
SpherePoint Cross(const SpherePoint& a, const SpherePoint& b);

// The angle between two places seen from the earth's centre, radians in
// [0, pi]; accurate for near and for nearly opposite places alike.
double AngleBetween(const SpherePoint& a, const SpherePoint& b);

// The middle of the short great-circle arc from a to b; a and b must not be
// opposite.
SpherePoint ArcMiddle(const SpherePoint& a, const SpherePoint& b);

// Whether the short great-circle arcs a1-a2 and b1-b2 cross. An end of b1-b2
// that lies on a1-a2 counts as lying on its right-hand side (seen from outside
// the earth, going from a1 to a2): where a1-a2 runs through a corner of a
// ring, it crosses one of the corner's two edges when the ring passes from
// one side to the other there, and none or both when the ring only touches
// it. Arcs of no length cross nothing.
bool ArcsCross(const SpherePoint& a1, const SpherePoint& a2, const SpherePoint& b1, const SpherePoint& b2);

}  // namespace sptdc::host
