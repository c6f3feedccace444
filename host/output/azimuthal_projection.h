// azimuthal_projection.h - the projection of the host's maps.
//
// Azimuthal equidistant: a place is drawn at its great-circle distance from
// the map's centre, in the direction of its initial bearing from there
// (north up, east right), so each circle round the centre is one distance
// and one step of the points a QSO earns. The whole earth is the disc of
// radius AntipodeKm(), whose rim is the one place opposite the centre.
// Distances are on the sphere of the geo layer, the one the QSOs score on.
#pragma once

#include "host/output/sphere_point.h"

namespace sptdc::host {

// A point of the picture in SVG user units, y downwards.
struct MapPoint {
  double x = 0, y = 0;
};

class AzimuthalEquidistant {
 public:
  // Centred on the place at centreLongitude, centreLatitude (degrees, east
  // and north positive), drawn at centreOnMap with unitsPerKm user units to
  // the kilometre.
  AzimuthalEquidistant(double centreLongitude, double centreLatitude, MapPoint centreOnMap,
                       double unitsPerKm);

  // Half a great circle: the distance to the antipode.
  static double AntipodeKm();

  const SpherePoint& Centre() const { return centre_; }
  double UnitsPerKm() const { return unitsPerKm_; }

  double DistanceKm(const SpherePoint& place) const;
  // The initial great-circle bearing from the centre, degrees clockwise from
  // north in [-180, 180]; 0 for the centre itself and for its antipode.
  double BearingTo(const SpherePoint& place) const;
  double BearingTo(double longitude, double latitude) const;

  // Where the map draws what lies distanceKm from the centre in the
  // direction bearingDegrees; the place there, on the sphere.
  MapPoint AtDistance(double distanceKm, double bearingDegrees) const;
  SpherePoint PlaceAt(double distanceKm, double bearingDegrees) const;

  // Where the map draws a place: AtDistance(DistanceKm(p), BearingTo(p)).
  MapPoint Project(const SpherePoint& place) const;

 private:
  SpherePoint centre_;
  // Unit vectors pointing east and north at the centre, so that a place's
  // components along them give its bearing.
  SpherePoint east_, north_;
  MapPoint centreOnMap_;
  double unitsPerKm_;
};

}  // namespace sptdc::host
