// distance_map.h - the map that both of the host's maps are drawn on (the
// night map of one run, the entrant's map of the contest check): an
// azimuthal equidistant disc centred on the own locator over the land of the
// earth, a dashed ring at every points step labelled with the points a QSO
// beyond it earns, the compass directions, and the QSOs as dots coloured by
// their points, with the key of those colours.
#pragma once

#include <string>
#include <vector>

#include "host/output/azimuthal_projection.h"
#include "host/output/map_labels.h"

namespace sptdc::host {

class DistanceMap {
 public:
  // Where the disc stands in the picture, in SVG user units; a picture
  // keeps its other parts right of x = 2 * kCentreX or below the compass.
  static constexpr double kCentreX = 320.0;
  static constexpr double kCentreY = 340.0;
  static constexpr double kRadius = 270.0;
  static constexpr double kDotRadius = 4.0;

  // Centred on the place at centreLongitude, centreLatitude (degrees), with
  // a ring every points step out to the first at or beyond farthestKm (one
  // ring at least).
  DistanceMap(double centreLongitude, double centreLatitude, double farthestKm);

  const AzimuthalEquidistant& Projection() const { return projection_; }

  // Where a QSO stands: km from the centre (at the centre when km is
  // negative or NaN) in the direction of the received locator's centre
  // (north when it has none).
  MapPoint At(const std::string& locator, double km) const;

  // The disc with the land on it, and a dashed ring at every points step.
  void AppendDisc(std::string* svg) const;
  // The four directions on lines through the centre, and the centre's dot.
  void AppendCompass(std::string* svg) const;
  // Each ring's points, placed where they cover the fewest dots and other
  // texts of labels (which must already hold the dots).
  void AppendRingLabels(MapLabels* labels, std::string* svg) const;

 private:
  int rings_;
  AzimuthalEquidistant projection_;
};

// A QSO's dot: where it stands, its points (1 or more), and its tooltip
// (DotTitle).
struct MapDot {
  MapPoint at;
  int points = 1;
  std::string title;
};

// The tooltip of a QSO's dot: "CALL LOCATOR KM km, N pts", escaped; kmText
// empty when the distance is unknown ("?").
std::string DotTitle(const std::string& call, const std::string& locator, const std::string& kmText,
                     int points);

// The dots as one group (id "qsos"), coloured from blue (1 point) through
// green and yellow to red (maxPoints).
void AppendQsoDots(const std::vector<MapDot>& dots, int maxPoints, std::string* svg);

// The key of the dot colours: a heading at (left, top) and below it a
// swatch for each number of points over width, numbered (every few of them
// when there are many, and always the first and the last).
void AppendColourKey(double left, double top, double width, int maxPoints, std::string* svg);

}  // namespace sptdc::host
