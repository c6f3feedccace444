/*
 * Writes the pieces of a distance map as SVG text appended to a caller's string. The constructor
 * picks enough rings to reach the farthest QSO and scales the projection so the outermost ring
 * lies on the disc's rim at kRadius. At places a QSO by its distance and the bearing of its
 * locator's centre, and the Append functions write the disc with land and rings, the compass, ring
 * labels, dots and the colour key. PointsColour is shared by dots and key, so one maxPoints must
 * be passed to both for them to agree.
 */
#include "host/output/distance_map.h"

#include <algorithm>
#include <cmath>

#include "geo/distance.h"
#include "geo/world_pos.h"
#include "host/output/html_page.h"
#include "host/output/world_map.h"
#include "util/format.h"

namespace sptdc::host {

namespace {

// A ring at every points step of the contest.
constexpr double kRingKm = kPointsStepKm;

// From blue (1 point) through green and yellow to red (the most points).
std::string PointsColour(int points, int maxPoints) {
  // share runs from 0 at 1 point to 1 at maxPoints; with maxPoints 1 or less every dot is blue.
  const double share = maxPoints > 1 ? double(points - 1) / double(maxPoints - 1) : 0.0;
  // Hue 240 is blue and 0 is red; with maxPoints 5, 3 points gives share 0.5 and hue 120, green.
  const double hue = 240.0 * (1.0 - share);  // degrees of the colour wheel
  // x is the channel that rises or falls within each 60-degree sector: hue 90 gives |1.5 - 1| =
  // 0.5, so x = 0.5, while hue 120 gives x = 0.
  const double x = 1.0 - std::fabs(std::fmod(hue / 60.0, 2.0) - 1.0);
  double r = 0, g = 0, b = 0;
  if (hue < 60) {
    r = 1, g = x;
  } else if (hue < 120) {
    r = x, g = 1;
  } else if (hue < 180) {
    g = 1, b = x;
  } else {
    g = x, b = 1;
  }
  // Each channel is capped below 255, so pure green becomes rgb(0,190,0) and blue rgb(0,0,230).
  return Format("rgb(%d,%d,%d)", int(r * 210), int(g * 190), int(b * 230));
}

// At least one ring: zero, negative or NaN farthestKm yields 1, since std::max keeps kRingKm. A
// farthest QSO of 2.5 steps gives 3 rings.
int RingsFor(double farthestKm) { return int(std::ceil(std::max(kRingKm, farthestKm) / kRingKm)); }

}  // namespace

// rings_ is declared before projection_, so it is set in time for the scale, which puts ring
// rings_ exactly on kRadius.
DistanceMap::DistanceMap(double centreLongitude, double centreLatitude, double farthestKm)
    : rings_(RingsFor(farthestKm)),
      projection_(centreLongitude, centreLatitude, {kCentreX, kCentreY}, kRadius / (rings_ * kRingKm)) {}

MapPoint DistanceMap::At(const std::string& locator, double km) const {
  double lon = 0, lat = 0;
  // A locator LocatorCenter cannot read gives bearing 0, so the dot stands due north.
  const double bearing = LocatorCenter(locator, lon, lat) ? projection_.BearingTo(lon, lat) : 0.0;
  // The comparison is false for NaN, so NaN and negative distances both land on the centre.
  return projection_.AtDistance(km >= 0.0 ? km : 0.0, bearing);
}

void DistanceMap::AppendDisc(std::string* svg) const {
  *svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"#f4f8fb\" stroke=\"#445\"/>\n", kCentreX,
                 kCentreY, kRadius);
  // The land is given the disc's full distance, the same one the outermost ring stands at.
  const std::string land = WorldLandPath(projection_, rings_ * kRingKm);
  // An empty path writes no element at all.
  if (!land.empty()) {
    *svg += "<path fill=\"#e4ead9\" stroke=\"#c3ccb5\" stroke-width=\"0.5\" fill-rule=\"evenodd\" d=\"" +
            land + "\"/>\n";
  }
  // Rings are written after the land, so their dashes lie over it.
  for (int ring = 1; ring <= rings_; ++ring) {
    *svg += Format(
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" stroke=\"#aab\" "
        "stroke-dasharray=\"3,3\"/>\n",
        kCentreX, kCentreY, ring * kRingKm * projection_.UnitsPerKm());
  }
}

// On the ring where the label crosses the fewest dots and other labels:
// north first, then ever further round. A QSO beyond the ring earns
// ring + 1 points or more. On a map of many rings every other one.
void DistanceMap::AppendRingLabels(MapLabels* labels, std::string* svg) const {
  for (int ring = 1; ring <= rings_; ++ring) {
    // Beyond 16 rings only the even rings get a label.
    if (rings_ > 16 && ring % 2 == 1) continue;
    std::vector<MapText> offered;
    // 19 candidates at bearings 0, +20, -20, +40, -40 and so on, through +180 at step 17 and -180
    // at step 18.
    for (int step = 0; step <= 18; ++step) {
      const MapPoint on =
          projection_.AtDistance(ring * kRingKm, (step % 2 ? 1 : -1) * ((step + 1) / 2) * 20.0);
      // The 3-unit drop sets the baseline of the 9-unit text so the label sits across the ring
      // line.
      offered.push_back({on.x, on.y + 3, "middle", 9});  // centred on the ring
    }
    // A QSO beyond ring n earns n + 1 points, so ring 2 reads its km with "3 pts".
    const std::string text = Format("%d km: %d pts", int(ring * kRingKm), ring + 1);
    *svg += HaloText(labels->Place(text, offered), text, "#556");
  }
}

void DistanceMap::AppendCompass(std::string* svg) const {
  const struct {
    const char* name;
    double dx, dy;
  } kCompass[] = {{"N", 0, -1}, {"E", 1, 0}, {"S", 0, 1}, {"W", -1, 0}};
  // Letters stand 16 units outside the rim; the extra 6 lowers each baseline so the letter centres
  // on its line.
  for (const auto& point : kCompass) {
    *svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ccd\"/>\n", kCentreX,
                   kCentreY, kCentreX + point.dx * kRadius, kCentreY + point.dy * kRadius);
    *svg += Format(
        "<text x=\"%.1f\" y=\"%.1f\" font-size=\"16\" font-weight=\"bold\" text-anchor=\"middle\" "
        "fill=\"#223\">%s</text>\n",
        kCentreX + point.dx * (kRadius + 16), kCentreY + point.dy * (kRadius + 16) + 6, point.name);
  }
  *svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4\" fill=\"#000\"/>\n", kCentreX, kCentreY);
}

std::string DotTitle(const std::string& call, const std::string& locator, const std::string& kmText,
                     int points) {
  // Each part is escaped because the title is written inside an SVG title element.
  return Format("%s %s %s km, %d pts", HtmlEscaped(call).c_str(), HtmlEscaped(locator).c_str(),
                HtmlEscaped(kmText.empty() ? "?" : kmText).c_str(), points);
}

// Dots are written in the given order, so a later dot covers an earlier one at the same spot.
void AppendQsoDots(const std::vector<MapDot>& dots, int maxPoints, std::string* svg) {
  *svg += "<g id=\"qsos\" stroke=\"#333\" stroke-width=\"0.5\">\n";
  for (const MapDot& dot : dots) {
    *svg += Format(
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.0f\" fill=\"%s\"><title>%s</title>"
        "</circle>\n",
        dot.at.x, dot.at.y, DistanceMap::kDotRadius, PointsColour(dot.points, maxPoints).c_str(),
        dot.title.c_str());
  }
  *svg += "</g>\n";
}

void AppendColourKey(double left, double top, double width, int maxPoints, std::string* svg) {
  const double swatch = width / maxPoints;
  // every is maxPoints / 15 rounded up, so about 15 numbers at most; maxPoints 40 gives every = 3.
  const int every = (maxPoints + 14) / 15;
  *svg += Format(
      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"11\" font-weight=\"bold\">Dot colour: points of the "
      "QSO</text>\n",
      left, top);
  for (int points = 1; points <= maxPoints; ++points) {
    const double x = left + (points - 1) * swatch;
    *svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"10\" fill=\"%s\"/>\n", x, top + 5,
                   swatch, PointsColour(points, maxPoints).c_str());
    // A multiple of every is numbered unless it stands too near the last.
    if (points == 1 || points == maxPoints || (points % every == 0 && 2 * (maxPoints - points) >= every)) {
      *svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"9\" text-anchor=\"middle\">%d</text>\n",
                     x + swatch / 2, top + 25, points);
    }
  }
}

}  // namespace sptdc::host
