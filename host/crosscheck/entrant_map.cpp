#include "host/crosscheck/entrant_map.h"

#include <algorithm>

#include "geo/distance.h"
#include "geo/world_pos.h"
#include "host/crosscheck/locator.h"
#include "host/output/distance_map.h"
#include "host/output/html_page.h"
#include "util/format.h"

namespace sptdc::host::crosscheck {

namespace {

// The picture in SVG user units: the title, the disc of the distance map
// with its compass, and the legend below.
constexpr double kWidth = 640.0;
constexpr double kHeight = 700.0;
constexpr double kLegendTop = 660.0;
constexpr double kLostKeyLeft = 340.0;
constexpr double kCrossHalf = 4.0;  // half the width of a cross

// A QSO line as the map shows it.
struct MapQso {
  std::string call;
  std::string locator;  // received, normalised; empty when it is no locator
  Verdict verdict;
  int points;  // the plug-in's points for the distance (QsoCheck::basePoints)
  int km;      // QsoCheck::km
};

// The map's centre: the first locator a QSO line sent. Every field of the
// log's QSOs that the map needs is read here.
std::string CentreAndQsos(const ContestLog& log, const LogCheck& check, std::vector<MapQso>* qsos) {
  std::string centre;
  for (std::size_t i = 0; i < log.qsos.size(); ++i) {
    const LogQso& qso = log.qsos[i];
    const QsoCheck& judged = check.qsos[i];
    if (centre.empty()) {
      const std::string sent = SentLocatorOf(check.entrant, qso);
      if (IsAcceptedLocator(sent)) centre = sent;
    }
    std::string received = NormalLocator(std::string(qso.receivedExchange()));
    if (!IsAcceptedLocator(received)) received.clear();
    qsos->push_back({std::string(qso.call()), received, judged.verdict, judged.basePoints, judged.km});
  }
  return centre;
}

std::string KmText(int km) { return km >= 0 ? std::to_string(km) : ""; }

// A cross at each lost QSO that has a locator, on top of the dots.
void AppendCrosses(const std::vector<MapQso>& qsos, const std::vector<MapPoint>& at, std::string* svg) {
  *svg += "<g id=\"lost-marks\" stroke=\"#b00\" stroke-width=\"2.5\" stroke-linecap=\"round\">\n";
  for (std::size_t i = 0; i < qsos.size(); ++i) {
    if (IsScored(qsos[i].verdict) || qsos[i].locator.empty()) continue;
    const MapPoint p = at[i];
    *svg += Format("<path d=\"M%.1f %.1fL%.1f %.1fM%.1f %.1fL%.1f %.1f\"><title>%s %s: %s</title></path>\n",
                   p.x - kCrossHalf, p.y - kCrossHalf, p.x + kCrossHalf, p.y + kCrossHalf, p.x - kCrossHalf,
                   p.y + kCrossHalf, p.x + kCrossHalf, p.y - kCrossHalf, HtmlEscaped(qsos[i].call).c_str(),
                   qsos[i].locator.c_str(), VerdictName(qsos[i].verdict));
  }
  *svg += "</g>\n";
}

// The legend's cross, with the count of crosses and of the lost QSOs that
// stand nowhere.
void AppendLostKey(std::size_t crosses, std::size_t unplaced, std::string* svg) {
  const double x = kLostKeyLeft + kCrossHalf, y = kLegendTop - kCrossHalf;
  *svg += Format(
      "<path d=\"M%.1f %.1fL%.1f %.1fM%.1f %.1fL%.1f %.1f\" stroke=\"#b00\" stroke-width=\"2.5\" "
      "stroke-linecap=\"round\"/>\n"
      "<text x=\"%.1f\" y=\"%.1f\" font-size=\"11\" font-weight=\"bold\">Cross: lost points, %zu "
      "QSO%s</text>\n",
      x - kCrossHalf, y - kCrossHalf, x + kCrossHalf, y + kCrossHalf, x - kCrossHalf, y + kCrossHalf,
      x + kCrossHalf, y - kCrossHalf, kLostKeyLeft + 14, kLegendTop, crosses, crosses == 1 ? "" : "s");
  if (unplaced > 0) {
    *svg += Format(
        "<text x=\"%.1f\" y=\"%.1f\" font-size=\"10\">and %zu more without a locator to place them</text>\n",
        kLostKeyLeft + 14, kLegendTop + 16, unplaced);
  }
}

}  // namespace

bool EntrantMapSvg(const std::vector<ContestLog>& logs, const ContestCheck& check, std::size_t log,
                   std::string* svg, std::string* why) {
  std::vector<MapQso> qsos;
  const std::string centre = CentreAndQsos(logs[log], check.logs[log], &qsos);
  double centreLon = 0, centreLat = 0;
  if (centre.empty() || !LocatorCenter(centre, centreLon, centreLat)) {
    *why = "the log gives no own locator (GRID-LOCATOR or a sent exchange) to centre it on";
    return false;
  }
  double farthestKm = 0;
  int maxPoints = 1;
  std::vector<double> km;
  for (const MapQso& qso : qsos) {
    km.push_back(qso.locator.empty() ? -1.0 : LocatorDistance(centre, qso.locator));
    farthestKm = std::max(farthestKm, km.back());
    if (IsScored(qso.verdict)) maxPoints = std::max(maxPoints, qso.points);
  }
  const DistanceMap map(centreLon, centreLat, farthestKm);
  std::vector<MapPoint> at;
  std::vector<MapDot> dots;
  MapLabels labels(kWidth, kHeight);
  std::size_t crosses = 0, unplaced = 0;
  for (std::size_t i = 0; i < qsos.size(); ++i) {
    at.push_back(map.At(qsos[i].locator, km[i]));
    const bool scored = IsScored(qsos[i].verdict);
    if (qsos[i].locator.empty()) {
      if (!scored) ++unplaced;
      continue;
    }
    labels.AddDot(at[i], DistanceMap::kDotRadius);
    if (scored) {
      dots.push_back({at[i], qsos[i].points,
                      DotTitle(qsos[i].call, qsos[i].locator, KmText(qsos[i].km), qsos[i].points)});
    } else {
      ++crosses;
    }
  }
  const std::string& call = check.logs[log].entrant.call;
  *svg = Format(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%.0f\" height=\"%.0f\" "
      "viewBox=\"0 0 %.0f %.0f\" style=\"font-family: sans-serif\">\n"
      "<rect width=\"100%%\" height=\"100%%\" fill=\"#fff\"/>\n"
      "<text x=\"20\" y=\"30\" font-size=\"18\" font-weight=\"bold\">%s: the QSOs as checked</text>\n"
      "<text x=\"20\" y=\"50\" font-size=\"12\" fill=\"#445\">centred on %s; rings every %d km</text>\n",
      kWidth, kHeight, kWidth, kHeight, HtmlEscaped(call).c_str(), centre.c_str(), int(kPointsStepKm));
  map.AppendDisc(svg);
  map.AppendCompass(svg);
  AppendQsoDots(dots, maxPoints, svg);
  AppendCrosses(qsos, at, svg);
  map.AppendRingLabels(&labels, svg);
  AppendColourKey(20, kLegendTop, 280, maxPoints, svg);
  AppendLostKey(crosses, unplaced, svg);
  *svg += "</svg>\n";
  return true;
}

}  // namespace sptdc::host::crosscheck
