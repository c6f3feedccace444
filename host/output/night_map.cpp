/*
 * Draws the night as one SVG string, appended in painting order. First come the title and the disc
 * and compass of a DistanceMap centred on the first counted QSO's sent locator. The QSO dots
 * follow, then the ring labels and the names of the longest QSOs, then the colour key and the hour
 * bars. All labels go through one MapLabels that has every dot registered first, so names avoid
 * dots; names are placed after the ring labels, so they avoid those as well. Dots hold pointers
 * into rows, so rows must outlive them.
 */
#include "host/output/night_map.h"

#include <algorithm>

#include "geo/distance.h"
#include "geo/world_pos.h"
#include "host/output/distance_map.h"
#include "host/output/hour_tallies.h"
#include "host/output/html_page.h"
#include "host/output/map_labels.h"
#include "util/format.h"

namespace sptdc::host {

namespace {

// The layout in SVG user units: the map (distance_map.h) on the left, the
// hour bars on the right.
constexpr double kWidth = 1000.0;
constexpr double kHeight = 640.0;
constexpr double kBarsLeft = 680.0;
constexpr double kBarsTop = 90.0;
constexpr double kBarsWidth = 120.0;  // each of the two bar columns
constexpr double kBarsHeight = 500.0;
constexpr double kKeyTop = 606.0;  // the colour legend, below the bars

// How many of the longest QSOs the map names.
constexpr std::size_t kNamedLongest = 3;

// The map's reach: the longest counted QSO; and the most points of one QSO
// for the colours.
double FarthestKm(const std::vector<QsoRow>& rows) {
  // Stays 0 when no counted row has a distance.
  double km = 0.0;
  for (const QsoRow& row : rows) {
    if (row.verdict.kind == QsoVerdict::kCounted && row.HasDistance()) km = std::max(km, row.km);
  }
  return km;
}

int MaxPoints(const std::vector<QsoRow>& rows) {
  // Starts at 1, so the colour scale is never zero, even when every counted QSO scores 0.
  int points = 1;
  for (const QsoRow& row : rows) {
    if (row.verdict.kind == QsoVerdict::kCounted) points = std::max(points, row.points);
  }
  return points;
}

struct QsoDot {
  const QsoRow* row;
  MapPoint at;
};

// Where each counted QSO stands: at its bearing and distance.
std::vector<QsoDot> DotsOf(const std::vector<QsoRow>& rows, const DistanceMap& map) {
  std::vector<QsoDot> dots;
  for (const QsoRow& row : rows) {
    // Every counted row gets a dot, in row order, and the dot points back at its row.
    if (row.verdict.kind == QsoVerdict::kCounted) dots.push_back({&row, map.At(row.received, row.km)});
  }
  return dots;
}

std::vector<MapDot> MapDotsOf(const std::vector<QsoDot>& dots) {
  std::vector<MapDot> mapDots;
  for (const QsoDot& dot : dots) {
    const QsoRow& row = *dot.row;
    mapDots.push_back({dot.at, row.points, DotTitle(row.call, row.received, row.KmText(), row.points)});
  }
  return mapDots;
}

// The longest QSOs named beside their dots, on the side towards the centre
// first, where the name covers the fewest dots and other names.
void AppendLongestNames(const std::vector<QsoRow>& rows, const std::vector<QsoDot>& dots, MapLabels* labels,
                        std::string* svg) {
  // LongestQsos returns only counted rows, and DotsOf holds a dot for every counted row of the
  // same vector, so the search below always finds a dot.
  const std::vector<const QsoRow*> longest = LongestQsos(rows, kNamedLongest);
  for (std::size_t rank = 0; rank < longest.size(); ++rank) {
    const auto dot =
        std::find_if(dots.begin(), dots.end(), [&](const QsoDot& d) { return d.row == longest[rank]; });
    const double x = dot->at.x, y = dot->at.y;
    // East of the centre, the name is anchored at its end and shifted 7 units left, so it reaches
    // inward; west of the centre it is the mirror image.
    const bool east = x > DistanceMap::kCentreX;
    const char* inward = east ? "end" : "start";
    const char* outward = east ? "start" : "end";
    // The four near places cost nothing and the four a step further cost 4. A further place
    // therefore wins only when the near ones cover more than 4 extra dots or another name, which
    // costs 10.
    const double in = east ? -7 : 7;
    // Beside the dot first; a step further away where that covers more
    // than a few dots or another name.
    const std::vector<MapText> offered = {
        {x + in, y - 6, inward, 11},      {x + in, y + 13, inward, 11},     {x - in, y - 6, outward, 11},
        {x - in, y + 13, outward, 11},    {x + in, y - 20, inward, 11, 4},  {x + in, y + 27, inward, 11, 4},
        {x - in, y - 20, outward, 11, 4}, {x - in, y + 27, outward, 11, 4},
    };
    // The call is escaped before it is measured, and the same escaped text goes to HaloText, which
    // expects escaped text. The km are truncated, so 812.9 shows as 812.
    const std::string text =
        Format("%zu. %s %d km", rank + 1, HtmlEscaped(longest[rank]->call).c_str(), int(longest[rank]->km));
    *svg += HaloText(labels->Place(text, offered), text, "#900", "font-weight=\"bold\"");
  }
}

// The headings are drawn even when HourTallies gives no hours.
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
  // Rows are 22 units high until they no longer fit in 500 units: 40 hours give rows of 12.5 each.
  const double step = std::min(22.0, kBarsHeight / double(hours.size()));
  for (std::size_t h = 0; h < hours.size(); ++h) {
    const HourTally& tally = hours[h];
    const double y = kBarsTop + double(h) * step;
    // Widths scale to the largest tally: 12 QSOs against a maximum of 30 give 120 * 12 / 30 = 48
    // units.
    const double qsoWidth = kBarsWidth * tally.qsos / maxQsos;
    const double pointsWidth = kBarsWidth * tally.points / maxPoints;
    *svg += Format("<text x=\"%.1f\" y=\"%.1f\" font-size=\"%.1f\" text-anchor=\"end\">%02d</text>\n",
                   kBarsLeft - 6, y + step * 0.7, std::min(11.0, step * 0.8), tally.HourOfDay());
    *svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#48c\"/>\n", kBarsLeft,
                   y + 1, qsoWidth, step - 2);
    *svg += Format("<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"#e90\"/>\n",
                   kBarsLeft + kBarsWidth + 20, y + 1, pointsWidth, step - 2);
    // The figures beside the bars are written only while a row is at least 9 units high, which
    // holds for at most 55 hours.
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
    // The centre is the first counted row whose sent locator LocatorCenter accepts. The lon and
    // lat found here are discarded and worked out again below.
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
      int(kPointsStepKm), int(kNamedLongest));
  double centreLon = 0, centreLat = 0;
  LocatorCenter(centre->sent, centreLon, centreLat);
  const DistanceMap map(centreLon, centreLat, FarthestKm(rows));
  const int maxPoints = MaxPoints(rows);
  map.AppendDisc(svg);
  map.AppendCompass(svg);
  const std::vector<QsoDot> dots = DotsOf(rows, map);
  AppendQsoDots(MapDotsOf(dots), maxPoints, svg);
  // Labels are kept within the map's part of the picture, 635 units wide, so that they do not run
  // into the bars.
  MapLabels labels(kBarsLeft - 45, kHeight);  // the map's part of the picture, left of the bars
  // Every dot is registered before any label is placed, so even the first label avoids them.
  for (const QsoDot& dot : dots) labels.AddDot(dot.at, DistanceMap::kDotRadius);
  map.AppendRingLabels(&labels, svg);
  AppendLongestNames(rows, dots, &labels, svg);
  AppendColourKey(kBarsLeft - 40, kKeyTop, 2 * kBarsWidth + 60, maxPoints, svg);
  AppendHourBars(rows, svg);
  *svg += "</svg>\n";
  return true;
}

}  // namespace sptdc::host
