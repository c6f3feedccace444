// The land is cut on the sphere, where its edges are great-circle arcs and
// the map's circle is the set of places at one distance from the centre;
// only then is it projected. Each ring becomes either a closed ring wholly
// inside the circle or pieces that enter and leave it. The pieces are joined
// into closed outlines along the circle: going round the circle, land and sea
// alternate at each end of a piece, so one test of a place on the circle
// tells which arcs of it are coast. An outline that holds the antipode thus
// comes out as the rim of the disc with the rest of the land cut out of it.

#include "host/output/world_map.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/output/world_land.h"

namespace sptdc::host {

namespace {

constexpr double kPi = 3.141592653589793;

// How far short of the antipode the earth's disc is cut.
constexpr double kAntipodeMarginKm = 1.0;

// The most a drawn straight segment may stray from the curve it stands for,
// in user units: half the rounding step of the output.
constexpr double kTolerance = 0.05;

// Halvings of an edge at most, when its picture curves; enough to follow an
// edge of 4 degrees past the antipode within kAntipodeMarginKm.
constexpr int kMaxHalvings = 24;

// How far a ring must stay from the map's circle, in radians (about 6 m), to
// be taken whole or left out without being cut: enough for the rounding of
// the cut's own arithmetic near the circle.
constexpr double kWholeRingMargin = 1e-6;

using Ring = std::vector<SpherePoint>;

// What a land ring needs for the map's circle: its points without the
// repeats that make edges of no length, as CutRing leaves a ring that lies
// wholly inside, and a cap holding the ring and its edges, so that a ring
// wholly on one side of the circle needs no cutting.
struct RingOnMap {
  Ring distinct;
  SpherePoint capCentre;
  double capAngle;  // radians
};

const std::vector<RingOnMap>& RingsOnMap() {
  static const std::vector<RingOnMap> rings = [] {
    std::vector<RingOnMap> made;
    for (const Ring& ring : LandRings()) {
      RingOnMap& on = made.emplace_back();
      on.distinct.push_back(ring.front());
      SpherePoint sum{0, 0, 0};
      for (std::size_t i = 0; i < ring.size(); ++i) {
        if (AngleBetween(ring[i], ring[(i + 1) % ring.size()]) != 0)
          on.distinct.push_back(ring[(i + 1) % ring.size()]);
        sum = {sum.x + ring[i].x, sum.y + ring[i].y, sum.z + ring[i].z};
      }
      on.distinct.pop_back();  // the ring's first point again
      const double length = std::sqrt(Dot(sum, sum));
      on.capCentre = length > 0 ? SpherePoint{sum.x / length, sum.y / length, sum.z / length} : ring.front();
      // A place on an edge lies within half the edge's length of one of its ends.
      on.capAngle = 0;
      for (std::size_t i = 0; i < ring.size(); ++i) {
        const SpherePoint& p = ring[i];
        const SpherePoint& q = ring[(i + 1) % ring.size()];
        on.capAngle =
            std::max(on.capAngle, std::max(AngleBetween(on.capCentre, p), AngleBetween(on.capCentre, q)) +
                                      AngleBetween(p, q) / 2);
      }
    }
    return made;
  }();
  return rings;
}

// The circle of places radiusKm from the centre: inside are those whose
// scalar product with the centre is at least cosine.
struct Circle {
  SpherePoint centre;
  double cosine;
  double radiusKm;
};

SpherePoint Along(const SpherePoint& from, const SpherePoint& towards, double angle) {
  const double c = std::cos(angle), s = std::sin(angle);
  return {from.x * c + towards.x * s, from.y * c + towards.y * s, from.z * c + towards.z * s};
}

// The angles along the arc p-q (from p, of length `length`) where it crosses
// the circle, in order. Along the arc, the scalar product with the centre is
// a cos(s) + b sin(s), a sinusoid of amplitude hypot(a, b): it meets the
// circle's cosine at s0 - delta and s0 + delta, each give or take 2 pi.
std::vector<double> Crossings(const SpherePoint& p, const SpherePoint& towards, double length,
                              const Circle& circle) {
  std::vector<double> found;
  const double a = Dot(p, circle.centre);
  const double b = Dot(towards, circle.centre);
  const double amplitude = std::hypot(a, b);
  if (amplitude <= std::fabs(circle.cosine)) return found;
  const double s0 = std::atan2(b, a);
  const double delta = std::acos(circle.cosine / amplitude);
  for (double base : {s0 - delta, s0 + delta}) {
    for (double turn : {-2.0, 0.0, 2.0}) {
      const double s = base + turn * kPi;
      if (s > 0 && s < length) found.push_back(s);
    }
  }
  std::sort(found.begin(), found.end());
  return found;
}

// Cuts one ring at the circle: a ring wholly inside goes to *closed, the
// parts of one that crosses to *pieces, each from the circle to the circle.
void CutRing(const Ring& ring, const Circle& circle, std::vector<Ring>* closed, std::vector<Ring>* pieces) {
  std::vector<Ring> cut;
  Ring run;
  bool inside = false, started = false, startedInside = false;
  for (std::size_t i = 0; i < ring.size(); ++i) {
    const SpherePoint& p = ring[i];
    const SpherePoint& q = ring[(i + 1) % ring.size()];
    const double length = AngleBetween(p, q);
    if (length == 0) continue;
    // The unit vector at right angles to p towards q: the arc is p cos s + towards sin s.
    const double along = Dot(p, q);
    const double norm = std::sin(length);
    const SpherePoint towards{(q.x - p.x * along) / norm, (q.y - p.y * along) / norm,
                              (q.z - p.z * along) / norm};
    std::vector<double> stops = Crossings(p, towards, length, circle);
    stops.insert(stops.begin(), 0.0);
    stops.push_back(length);
    for (std::size_t j = 0; j + 1 < stops.size(); ++j) {
      const bool in = Dot(Along(p, towards, (stops[j] + stops[j + 1]) / 2), circle.centre) >= circle.cosine;
      if (!started) {
        started = true;
        startedInside = in;
      }
      if (in) {
        if (!inside) run.assign(1, j == 0 ? p : Along(p, towards, stops[j]));
        run.push_back(j + 2 == stops.size() ? q : Along(p, towards, stops[j + 1]));
      } else if (inside) {
        cut.push_back(std::move(run));
        run.clear();
      }
      inside = in;
    }
  }
  if (inside) {
    if (startedInside && cut.empty()) {
      run.pop_back();  // the ring's first point again
      closed->push_back(std::move(run));
      return;
    }
    if (startedInside) {
      // The last run goes on into the first, through the ring's first point.
      run.insert(run.end(), cut.front().begin() + 1, cut.front().end());
      cut.front() = std::move(run);
    } else {
      cut.push_back(std::move(run));
    }
  }
  for (Ring& piece : cut) pieces->push_back(std::move(piece));
}

double Distance(const MapPoint& a, const MapPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Appends the picture of the arc p-q after that of p (drawn at from): q's
// point, and before it as many points as keep the picture of the arc within
// kTolerance of straight segments.
void AppendArc(const AzimuthalEquidistant& projection, const SpherePoint& p, const SpherePoint& q,
               const MapPoint& from, const MapPoint& to, int halvings, std::vector<MapPoint>* out) {
  if (halvings < kMaxHalvings) {
    const SpherePoint middle = ArcMiddle(p, q);
    const MapPoint drawn = projection.Project(middle);
    if (Distance(drawn, {(from.x + to.x) / 2, (from.y + to.y) / 2}) > kTolerance) {
      AppendArc(projection, p, middle, from, drawn, halvings + 1, out);
      AppendArc(projection, middle, q, drawn, to, halvings + 1, out);
      return;
    }
  }
  out->push_back(to);
}

// Appends the picture of a piece of land outline, from its first point
// (when forwards) or from its last.
void AppendPiece(const AzimuthalEquidistant& projection, const Ring& piece, bool forwards,
                 std::vector<MapPoint>* out) {
  const std::size_t n = piece.size();
  const auto at = [&](std::size_t i) -> const SpherePoint& { return piece[forwards ? i : n - 1 - i]; };
  MapPoint from = projection.Project(at(0));
  out->push_back(from);
  for (std::size_t i = 1; i < n; ++i) {
    const MapPoint to = projection.Project(at(i));
    AppendArc(projection, at(i - 1), at(i), from, to, 0, out);
    from = to;
  }
}

// Appends the points of the circle strictly between two bearings, going
// clockwise from `from` by `sweep` degrees (anticlockwise when negative).
void AppendCircleArc(const AzimuthalEquidistant& projection, const Circle& circle, double from, double sweep,
                     std::vector<MapPoint>* out) {
  const double radius = circle.radiusKm * projection.UnitsPerKm();
  // The angle whose chord strays kTolerance from the circle.
  const double step = radius > kTolerance ? 2.0 * std::acos(1.0 - kTolerance / radius) * 180.0 / kPi : 360.0;
  const int steps = static_cast<int>(std::ceil(std::fabs(sweep) / step));
  for (int i = 1; i < steps; ++i)
    out->push_back(projection.AtDistance(circle.radiusKm, from + sweep * i / steps));
}

struct PieceEnd {
  double bearing;
  std::size_t piece;
  bool first;  // the piece's first point, else its last
};

// Joins the pieces, whose ends lie on the circle, into closed outlines with
// arcs of the circle between them.
std::vector<std::vector<MapPoint>> JoinedPieces(const AzimuthalEquidistant& projection, const Circle& circle,
                                                const std::vector<Ring>& pieces) {
  std::vector<PieceEnd> ends;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    ends.push_back({projection.BearingTo(pieces[i].front()), i, true});
    ends.push_back({projection.BearingTo(pieces[i].back()), i, false});
  }
  std::sort(ends.begin(), ends.end(),
            [](const PieceEnd& a, const PieceEnd& b) { return a.bearing < b.bearing; });
  const std::size_t count = ends.size();
  // Arc k runs clockwise from end k to end k + 1. The longest one is tested.
  const auto sweep = [&](std::size_t k) {
    const double degrees = ends[(k + 1) % count].bearing - ends[k].bearing;
    return k + 1 == count ? degrees + 360.0 : degrees;
  };
  std::size_t longest = 0;
  for (std::size_t k = 1; k < count; ++k) {
    if (sweep(k) > sweep(longest)) longest = k;
  }
  const bool longestIsLand =
      IsLand(projection.PlaceAt(circle.radiusKm, ends[longest].bearing + sweep(longest) / 2));
  const auto arcIsLand = [&](std::size_t k) { return (k % 2 == longest % 2) == longestIsLand; };

  std::vector<std::size_t> position(count);  // of each piece's ends: 2 * piece + (first ? 0 : 1)
  for (std::size_t k = 0; k < count; ++k) position[2 * ends[k].piece + (ends[k].first ? 0 : 1)] = k;

  std::vector<std::vector<MapPoint>> outlines;
  std::vector<bool> drawn(pieces.size(), false);
  for (std::size_t start = 0; start < pieces.size(); ++start) {
    if (drawn[start]) continue;
    std::vector<MapPoint>& outline = outlines.emplace_back();
    std::size_t piece = start;
    bool forwards = true;
    while (!drawn[piece]) {
      drawn[piece] = true;
      AppendPiece(projection, pieces[piece], forwards, &outline);
      // Of the two arcs at the end reached, one is coast: go along it.
      const std::size_t k = position[2 * piece + (forwards ? 1 : 0)];
      const bool clockwise = arcIsLand(k);
      const std::size_t next = clockwise ? (k + 1) % count : (k + count - 1) % count;
      AppendCircleArc(projection, circle, ends[k].bearing, clockwise ? sweep(k) : -sweep(next), &outline);
      piece = ends[next].piece;
      forwards = ends[next].first;
    }
  }
  return outlines;
}

// Appends a coordinate in tenths of a user unit as the path writes it:
// "-12.3", "45". By hand: a map's land has thousands of them, and a printf
// call for each took a quarter of the time of writing a results site's pages.
void AppendTenths(std::int64_t value, std::string* path) {
  if (value < 0) *path += '-';
  const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : value;
  char digits[24];
  path->append(digits, std::to_chars(digits, digits + sizeof digits, magnitude / 10).ptr);
  if (magnitude % 10 != 0) {
    *path += '.';
    *path += static_cast<char>('0' + magnitude % 10);
  }
}

// Appends one closed subpath in tenths of a user unit, leaving out points
// that round to the one before; nothing when fewer than three remain.
void AppendSubpath(const std::vector<MapPoint>& outline, std::string* path) {
  std::vector<std::pair<std::int64_t, std::int64_t>> tenths;
  for (const MapPoint& point : outline) {
    const std::pair<std::int64_t, std::int64_t> rounded{std::llround(point.x * 10),
                                                        std::llround(point.y * 10)};
    if (tenths.empty() || tenths.back() != rounded) tenths.push_back(rounded);
  }
  while (tenths.size() > 1 && tenths.back() == tenths.front()) tenths.pop_back();
  if (tenths.size() < 3) return;
  for (std::size_t i = 0; i < tenths.size(); ++i) {
    *path += i == 0 ? 'M' : ' ';
    AppendTenths(tenths[i].first, path);
    *path += ' ';
    AppendTenths(tenths[i].second, path);
  }
  *path += 'Z';
}

}  // namespace

std::string WorldLandPath(const AzimuthalEquidistant& projection, double radiusKm) {
  Circle circle{projection.Centre(), 0.0,
                std::min(radiusKm, AzimuthalEquidistant::AntipodeKm() - kAntipodeMarginKm)};
  if (!(circle.radiusKm > 0)) return "";
  circle.cosine = Dot(circle.centre, projection.PlaceAt(circle.radiusKm, 0.0));

  // The circle's radius as an angle at the earth's centre.
  const double reach = circle.radiusKm / AzimuthalEquidistant::AntipodeKm() * kPi;
  std::vector<Ring> closed, pieces;
  for (std::size_t i = 0; i < LandRings().size(); ++i) {
    const RingOnMap& ring = RingsOnMap()[i];
    const double apart = AngleBetween(circle.centre, ring.capCentre);
    if (apart - ring.capAngle > reach + kWholeRingMargin) continue;  // wholly outside
    if (apart + ring.capAngle < reach - kWholeRingMargin) {
      if (ring.distinct.size() >= 3) closed.push_back(ring.distinct);  // wholly inside
    } else {
      CutRing(LandRings()[i], circle, &closed, &pieces);
    }
  }

  std::string path;
  for (const Ring& ring : closed) {
    std::vector<MapPoint> outline;
    AppendPiece(projection, ring, true, &outline);
    // The edge from the last point back to the first (copies: the outline grows).
    const MapPoint last = outline.back(), first = outline.front();
    AppendArc(projection, ring.back(), ring.front(), last, first, 0, &outline);
    AppendSubpath(outline, &path);
  }
  if (pieces.empty()) {
    // No coast reaches the circle: all within it is land or all is sea.
    if (IsLand(projection.PlaceAt(circle.radiusKm, 0.0))) {
      std::vector<MapPoint> outline{projection.AtDistance(circle.radiusKm, 0.0)};
      AppendCircleArc(projection, circle, 0.0, 360.0, &outline);
      AppendSubpath(outline, &path);
    }
  } else {
    for (const std::vector<MapPoint>& outline : JoinedPieces(projection, circle, pieces)) {
      AppendSubpath(outline, &path);
    }
  }
  return path;
}

}  // namespace sptdc::host
