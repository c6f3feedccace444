#include "host/output/night_map.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "geo/distance.h"
#include "geo/world_pos.h"
#include "host/output/azimuthal_projection.h"
#include "host/output/hour_tallies.h"
#include "host/output/html_page.h"
#include "host/output/map_labels.h"
#include "host/output/world_map.h"
#include "util/format.h"

namespace sptdc::host {

namespace {

// The layout in SVG user units.
constexpr double kWidth = 1000.0;
constexpr double kHeight = 640.0;
constexpr double kMapCentreX = 320.0;
constexpr double kMapCentreY = 340.0;
constexpr double kMapRadius = 270.0;
constexpr double kBarsLeft = 680.0;
constexpr double kBarsTop = 90.0;
constexpr double kBarsWidth = 120.0;  // each of the two bar columns
constexpr double kBarsHeight = 500.0;
constexpr double kKeyTop = 606.0;  // the colour legend, below the bars
constexpr double kDotRadius = 4.0;

// How many of the longest QSOs the map names.
constexpr std::size_t kNamedLongest = 3;

// A ring at every points step of the contest.
constexpr double kRingKm = kPointsStepKm;

// From blue (1 point) through green and yellow to red (the most points).
std::string PointsColour(int points, int maxPoints) {
  const double share = maxPoints > 1 ? double(points - 1) / double(maxPoints - 1) : 0.0;
  const double hue = 240.0 * (1.0 - share);  // degrees of the colour wheel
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
  return Format("rgb(%d,%d,%d)", int(r * 210), int(g * 190), int(b * 230));
}

// The map's scale: enough rings for the longest counted QSO, and the most
// points of one QSO for the colours.
struct MapScale {
  int rings = 1;
  double pxPerKm = 0.0;
  int maxPoints = 1;
};

MapScale ScaleOf(const std::vector<QsoRow>& rows) {
  double maxKm = kRingKm;
  MapScale scale;
  for (const QsoRow& row : rows) {
    if (row.verdict.kind != QsoVerdict::kCounted) continue;
    if (row.HasDistance()) maxKm = std::max(maxKm, row.km);
    scale.maxPoints = std::max(scale.maxPoints, row.points);
  }
  scale.rings = int(std::ceil(maxKm / kRingKm));
  scale.pxPerKm = kMapRadius / (scale.rings * kRingKm);
  return scale;
}

// The disc with the land on it, and a dashed ring at every points step.
void AppendRings(const MapScale& scale, const AzimuthalEquidistant& projection, std::string* svg) {
  *svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"#f4f8fb\" stroke=\"#445\"/>\n",
                 kMapCentreX, kMapCentreY, kMapRadius);
  const std::string land = WorldLandPath(projection, scale.rings * kRingKm);
  if (!land.empty()) {
    *svg += "<path fill=\"#e4ead9\" stroke=\"#c3ccb5\" stroke-width=\"0.5\" fill-rule=\"evenodd\" d=\"" +
            land + "\"/>\n";
  }
  for (int ring = 1; ring <= scale.rings; ++ring) {
    *svg += Format(
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" stroke=\"#aab\" "
        "stroke-dasharray=\"3,3\"/>\n",
        kMapCentreX, kMapCentreY, ring * kRingKm * scale.pxPerKm);
  }
}

// Each ring's points, on the ring where it crosses the fewest dots and
// other labels: north first, then ever further round. A QSO beyond the ring
// earns ring + 1 points or more. On a map of many rings every other one.
void AppendRingLabels(const MapScale& scale, const AzimuthalEquidistant& projection, MapLabels* labels,
                      std::string* svg) {
  for (int ring = 1; ring <= scale.rings; ++ring) {
    if (scale.rings > 16 && ring % 2 == 1) continue;
    std::vector<MapText> offered;
    for (int step = 0; step <= 18; ++step) {
      const MapPoint on =
          projection.AtDistance(ring * kRingKm, (step % 2 ? 1 : -1) * ((step + 1) / 2) * 20.0);
      offered.push_back({on.x, on.y + 3, "middle", 9});  // centred on the ring
    }
    const std::string text = Format("%d km: %d pts", int(ring * kRingKm), ring + 1);
    *svg += HaloText(labels->Place(text, offered), text, "#556");
  }
}

// The four directions, on lines through the centre.
void AppendCompass(std::string* svg) {
  const struct {
    const char* name;
    double dx, dy;
  } kCompass[] = {{"N", 0, -1}, {"E", 1, 0}, {"S", 0, 1}, {"W", -1, 0}};
  for (const auto& point : kCompass) {
    *svg += Format("<line x1=\"%.1f\" y1=\"%.1f\" x2=\"%.1f\" y2=\"%.1f\" stroke=\"#ccd\"/>\n", kMapCentreX,
                   kMapCentreY, kMapCentreX + point.dx * kMapRadius, kMapCentreY + point.dy * kMapRadius);
    *svg += Format(
        "<text x=\"%.1f\" y=\"%.1f\" font-size=\"16\" font-weight=\"bold\" text-anchor=\"middle\" "
        "fill=\"#223\">%s</text>\n",
        kMapCentreX + point.dx * (kMapRadius + 16), kMapCentreY + point.dy * (kMapRadius + 16) + 6,
        point.name);
  }
  *svg += Format("<circle cx=\"%.1f\" cy=\"%.1f\" r=\"4\" fill=\"#000\"/>\n", kMapCentreX, kMapCentreY);
}

struct QsoDot {
  const QsoRow* row;
  MapPoint at;
};

// Where each counted QSO stands: at its bearing and distance. A received
// locator without a centre stands at the centre's bearing 0.
std::vector<QsoDot> DotsOf(const std::vector<QsoRow>& rows, const AzimuthalEquidistant& projection) {
  std::vector<QsoDot> dots;
  for (const QsoRow& row : rows) {
    if (row.verdict.kind != QsoVerdict::kCounted) continue;
    double lon = 0, lat = 0;
    const double bearing = LocatorCenter(row.received, lon, lat) ? projection.BearingTo(lon, lat) : 0.0;
    dots.push_back({&row, projection.AtDistance(row.HasDistance() ? row.km : 0.0, bearing)});
  }
  return dots;
}

void AppendDots(const std::vector<QsoDot>& dots, const MapScale& scale, std::string* svg) {
  *svg += "<g id=\"qsos\" stroke=\"#333\" stroke-width=\"0.5\">\n";
  for (const QsoDot& dot : dots) {
    const QsoRow& row = *dot.row;
    *svg += Format(
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.0f\" fill=\"%s\"><title>%s %s %s km, %d pts</title>"
        "</circle>\n",
        dot.at.x, dot.at.y, kDotRadius, PointsColour(row.points, scale.maxPoints).c_str(),
        HtmlEscaped(row.call).c_str(), HtmlEscaped(row.received).c_str(),
        HtmlEscaped(row.HasDistance() ? row.KmText() : "?").c_str(), row.points);
  }
  *svg += "</g>\n";
}

// The longest QSOs named beside their dots, on the side towards the centre
// first, where the name covers the fewest dots and other names.
void AppendLongestNames(const std::vector<QsoRow>& rows, const std::vector<QsoDot>& dots, MapLabels* labels,
                        std::string* svg) {
  const std::vector<const QsoRow*> longest = LongestQsos(rows, kNamedLongest);
  for (std::size_t rank = 0; rank < longest.size(); ++rank) {
    const auto dot =
        std::find_if(dots.begin(), dots.end(), [&](const QsoDot& d) { return d.row == longest[rank]; });
    const double x = dot->at.x, y = dot->at.y;
    const bool east = x > kMapCentreX;
    const char* inward = east ? "end" : "start";
    const char* outward = east ? "start" : "end";
    const double in = east ? -7 : 7;
    // Beside the dot first; a step further away where that covers more
    // than a few dots or another name.
    const std::vector<MapText> offered = {
        {x + in, y - 6, inward, 11},      {x + in, y + 13, inward, 11},     {x - in, y - 6, outward, 11},
        {x - in, y + 13, outward, 11},    {x + in, y - 20, inward, 11, 4},  {x + in, y + 27, inward, 11, 4},
        {x - in, y - 20, outward, 11, 4}, {x - in, y + 27, outward, 11, 4},
    };
    const std::string text =
        Format("%zu. %s %d km", rank + 1, HtmlEscaped(longest[rank]->call).c_str(), int(longest[rank]->km));
    *svg += HaloText(labels->Place(text, offered), text, "#900", "font-weight=\"bold\"");
  }
}

// The legend of the dot colours, below the hour bars: a swatch for each
// number of points, numbered (every few of them on a map of many).
void AppendColourKey(int maxPoints, std::string* svg) {
  const double keyLeft = kBarsLeft - 40;
  const double swatch = (2 * kBarsWidth + 60) / maxPoints;
  const int every = (maxPoints + 14) / 15;
  *svg += Format(
      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"11\" font-weight=\"bold\">Dot colour: points of the "
      "QSO</text>\n",
      keyLeft, kKeyTop);
  for (int points = 1; points <= maxPoints; ++points) {
    const double left = keyLeft + (points - 1) * swatch;
    *svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"10\" fill=\"%s\"/>\n", left,
                   kKeyTop + 5, swatch, PointsColour(points, maxPoints).c_str());
    if (points == 1 || points == maxPoints || points % every == 0) {
      *svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"9\" text-anchor=\"middle\">%d</text>\n",
                     left + swatch / 2, kKeyTop + 25, points);
    }
  }
}

void AppendHourBars(const std::vector<QsoRow>& rows, std::string* svg) {
  *svg += Format(
      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"14\" font-weight=\"bold\">Each hour (UTC)</text>\n"
      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"11\" fill=\"#246\">QSOs</text>\n"
      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"11\" fill=\"#a50\">points</text>\n",
      kBarsLeft - 40, kBarsTop - 30, kBarsLeft, kBarsTop - 10, kBarsLeft + kBarsWidth + 20, kBarsTop - 10);
  const std::vector<HourTally> hours = HourTallies(rows);
  if (hours.empty()) return;
  int maxQsos = 1, maxPoints = 1;
  for (const HourTally& hour : hours) {
    maxQsos = std::max(maxQsos, hour.qsos);
    maxPoints = std::max(maxPoints, hour.points);
  }
  const double step = std::min(22.0, kBarsHeight / double(hours.size()));
  for (std::size_t h = 0; h < hours.size(); ++h) {
    const HourTally& tally = hours[h];
    const double y = kBarsTop + double(h) * step;
    const double qsoWidth = kBarsWidth * tally.qsos / maxQsos;
    const double pointsWidth = kBarsWidth * tally.points / maxPoints;
    *svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"%.1f\" text-anchor=\"end\">%02d</text>\n",
                   kBarsLeft - 6, y + step * 0.7, std::min(11.0, step * 0.8), tally.HourOfDay());
    *svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#48c\"/>\n", kBarsLeft,
                   y + 1, qsoWidth, step - 2);
    *svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#e90\"/>\n",
                   kBarsLeft + kBarsWidth + 20, y + 1, pointsWidth, step - 2);
    if (step >= 9) {
      *svg += Format(
          "<text x=\"%.1f\" y=\"%.1f\" font-size=\"9\">%d</text>\n"
          "<text x=\"%.1f\" y=\"%.1f\" font-size=\"9\">%d</text>\n",
          kBarsLeft + qsoWidth + 2, y + step * 0.7, tally.qsos, kBarsLeft + kBarsWidth + 22 + pointsWidth,
          y + step * 0.7, tally.points);
    }
  }
}

}  // namespace

bool NightMapSvg(const std::vector<QsoRow>& rows, const std::string& title, std::string* svg,
                 std::string* error) {
  const QsoRow* centre = nullptr;
  for (const QsoRow& row : rows) {
    double lon = 0, lat = 0;
    if (!centre && row.verdict.kind == QsoVerdict::kCounted && LocatorCenter(row.sent, lon, lat))
      centre = &row;
  }
  if (!centre) {
    *error = "no counted QSO with a sent locator: nothing to draw";
    return false;
  }
  *svg = Format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%.0f\" height=\"%.0f\" "
      "viewBox=\"0 0 %.0f %.0f\" style=\"font-family: sans-serif\">\n"
      "<rect width=\"100%%\" height=\"100%%\" fill=\"#fff\"/>\n"
      "<text x=\"20\" y=\"30\" font-size=\"18\" font-weight=\"bold\">%s</text>\n"
      "<text x=\"20\" y=\"50\" font-size=\"12\" fill=\"#445\">centred on %s; rings every %d km; the %d "
      "longest QSOs named</text>\n",
      kWidth, kHeight, kWidth, kHeight, HtmlEscaped(title).c_str(), HtmlEscaped(centre->sent).c_str(),
      int(kRingKm), int(kNamedLongest));
  const MapScale scale = ScaleOf(rows);
  double centreLon = 0, centreLat = 0;
  LocatorCenter(centre->sent, centreLon, centreLat);
  const AzimuthalEquidistant projection(centreLon, centreLat, {kMapCentreX, kMapCentreY}, scale.pxPerKm);
  AppendRings(scale, projection, svg);
  AppendCompass(svg);
  const std::vector<QsoDot> dots = DotsOf(rows, projection);
  AppendDots(dots, scale, svg);
  MapLabels labels(kBarsLeft - 45, kHeight);  // the map's part of the picture, left of the bars
  for (const QsoDot& dot : dots) labels.AddDot(dot.at, kDotRadius);
  AppendRingLabels(scale, projection, &labels, svg);
  AppendLongestNames(rows, dots, &labels, svg);
  AppendColourKey(scale.maxPoints, svg);
  AppendHourBars(rows, svg);
  *svg += "</svg>\n";
  return true;
}

}  // namespace sptdc::host
