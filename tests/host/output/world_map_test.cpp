#include "host/output/world_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "host/output/world_land.h"

namespace sptdc::host {
namespace {

using Outline = std::vector<MapPoint>;

// The map's circle is drawn with this radius round (0, 0).
constexpr double kRadiusUnits = 270.0;

AzimuthalEquidistant Projection(double longitude, double latitude, double radiusKm) {
  return AzimuthalEquidistant(longitude, latitude, {0, 0}, kRadiusUnits / radiusKm);
}

// Reads a number of at most one decimal, as WorldLandPath writes them.
bool ReadNumber(const std::string& d, std::size_t* i, double* value) {
  const std::size_t start = *i;
  if (*i < d.size() && d[*i] == '-') ++*i;
  const std::size_t digits = *i;
  while (*i < d.size() && std::isdigit(static_cast<unsigned char>(d[*i]))) ++*i;
  if (*i == digits) return false;
  if (*i < d.size() && d[*i] == '.') {
    if (*i + 1 >= d.size() || d[*i + 1] < '1' || d[*i + 1] > '9') return false;
    *i += 2;
  }
  *value = std::stod(d.substr(start, *i - start));
  return true;
}

// The outlines of path data of the form "Mx y x y ... Z" repeated; a failed
// test when the data has any other form.
std::vector<Outline> Outlines(const std::string& d) {
  std::vector<Outline> outlines;
  std::size_t i = 0;
  while (i < d.size()) {
    if (d[i] != 'M') {
      ADD_FAILURE() << "no M at " << i;
      return {};
    }
    ++i;
    Outline& outline = outlines.emplace_back();
    for (;;) {
      MapPoint point;
      const bool x = ReadNumber(d, &i, &point.x);
      const bool space = x && i < d.size() && d[i++] == ' ';
      if (!space || !ReadNumber(d, &i, &point.y)) {
        ADD_FAILURE() << "no pair of numbers at " << i;
        return {};
      }
      outline.push_back(point);
      if (i < d.size() && d[i] == 'Z') break;
      if (i >= d.size() || d[i++] != ' ') {
        ADD_FAILURE() << "neither a number nor Z at " << i;
        return {};
      }
    }
    ++i;
    EXPECT_GE(outline.size(), 3u) << "an outline of " << outline.size() << " points";
  }
  return outlines;
}

// Whether fill-rule="evenodd" fills the point.
bool Filled(const std::vector<Outline>& outlines, const MapPoint& point) {
  bool inside = false;
  for (const Outline& outline : outlines) {
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const MapPoint& a = outline[i];
      const MapPoint& b = outline[j];
      if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) {
        inside = !inside;
      }
    }
  }
  return inside;
}

// The distance from a point to the nearest outline.
double DistanceToOutlines(const std::vector<Outline>& outlines, const MapPoint& point) {
  double nearest = INFINITY;
  for (const Outline& outline : outlines) {
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
      const MapPoint& a = outline[j];
      const MapPoint& b = outline[i];
      const double dx = b.x - a.x, dy = b.y - a.y;
      const double length2 = dx * dx + dy * dy;
      const double t =
          length2 > 0 ? std::clamp(((point.x - a.x) * dx + (point.y - a.y) * dy) / length2, 0.0, 1.0) : 0.0;
      nearest = std::min(nearest, std::hypot(point.x - a.x - t * dx, point.y - a.y - t * dy));
    }
  }
  return nearest;
}

struct Centre {
  const char* name;
  double longitude, latitude;
};

// FN42 and JO62 are square centres; IM79's antipode is on New Zealand's
// North Island, so the land there surrounds the whole rim of the disc.
const Centre kCentres[] = {
    {"FN42", -71, 42.5}, {"JO62", 13, 52.5},     {"IM79", -5, 39.5},    {"Sydney", 151, -34},
    {"on 180", 180, 66}, {"South Pole", 0, -90}, {"North Pole", 0, 90}, {"Pacific", -150, 0},
};

TEST(WorldLandPathTest, OutlinesStayWithinTheCircle) {
  for (const Centre& centre : kCentres) {
    for (const double radiusKm : {AzimuthalEquidistant::AntipodeKm(), 6000.0, 800.0}) {
      const std::string d = WorldLandPath(Projection(centre.longitude, centre.latitude, radiusKm), radiusKm);
      SCOPED_TRACE(std::string(centre.name) + ", " + std::to_string(radiusKm) + " km");
      for (const Outline& outline : Outlines(d)) {
        for (const MapPoint& point : outline) {
          // Rounding to 0.1 moves a point by at most 0.05 * sqrt(2).
          ASSERT_LE(std::hypot(point.x, point.y), kRadiusUnits + 0.071) << point.x << " " << point.y;
        }
      }
    }
  }
}

// Places at least some tens of kilometres from any coast, so that the
// rounding and the 1:110m outlines leave no doubt.
TEST(WorldLandPathTest, PlacesLandWhereTheyBelong) {
  const double earth = AzimuthalEquidistant::AntipodeKm();
  const struct {
    Centre centre;
    double radiusKm;
    const char* name;
    double longitude, latitude;
    bool land;
  } cases[] = {
      {kCentres[0], earth, "FN42 itself", -71, 42.5, true},
      {kCentres[0], earth, "Paris", 2.35, 48.86, true},
      {kCentres[0], earth, "North Atlantic", -40, 40, false},
      {kCentres[0], earth, "Sydney's hinterland", 149, -33, true},
      {kCentres[0], earth, "Indian Ocean near the antipode", 100, -40, false},
      {kCentres[0], earth, "Antarctica", 0, -80, true},
      {kCentres[0], earth, "Caspian Sea", 50.5, 42, false},
      {kCentres[0], 800, "Gulf of Maine", -67.5, 42.5, false},
      {kCentres[1], earth, "JO62 itself", 13, 52.5, true},
      {kCentres[1], earth, "North Sea", 3, 56, false},
      {kCentres[1], earth, "South Island", 170.5, -44, true},
      {kCentres[1], earth, "South Pacific", -150, -40, false},
      {kCentres[1], earth, "Ohio", -83, 40, true},
      {kCentres[2], earth, "IM79 itself", -5, 39.5, true},
      {kCentres[2], earth, "Tasman Sea", 160, -38, false},
      {kCentres[2], earth, "Australia", 134, -25, true},
      {kCentres[4], 800, "Chukotka east of 180", -178, 67.5, true},
      {kCentres[4], 800, "Chukotka west of 180", 176, 67, true},
      {kCentres[4], 800, "Gulf of Anadyr", -179, 63, false},
      {kCentres[5], earth, "South Pole", 0, -90, true},
      {kCentres[5], earth, "Southern Ocean", 0, -55, false},
  };
  for (const auto& c : cases) {
    const AzimuthalEquidistant projection = Projection(c.centre.longitude, c.centre.latitude, c.radiusKm);
    const std::vector<Outline> outlines = Outlines(WorldLandPath(projection, c.radiusKm));
    EXPECT_EQ(Filled(outlines, projection.Project(SpherePointAt(c.longitude, c.latitude))), c.land)
        << c.name << " on the map of " << c.centre.name;
  }
}

// Near the antipode the rim stands for one place: land all round when the
// antipode is land (IM79's, New Zealand), sea all round when it is sea
// (FN42's, the Indian Ocean).
TEST(WorldLandPathTest, TheRimIsTheAntipode) {
  const double earth = AzimuthalEquidistant::AntipodeKm();
  const struct {
    Centre centre;
    bool antipodeIsLand;
  } cases[] = {{kCentres[2], true}, {kCentres[0], false}};
  for (const auto& c : cases) {
    const AzimuthalEquidistant projection = Projection(c.centre.longitude, c.centre.latitude, earth);
    const std::vector<Outline> outlines = Outlines(WorldLandPath(projection, earth));
    for (double bearing = -180; bearing < 180; bearing += 15) {
      EXPECT_EQ(Filled(outlines, projection.AtDistance(earth - 30, bearing)), c.antipodeIsLand)
          << c.centre.name << ", bearing " << bearing;
    }
  }
}

// Maps of centres and radii drawn at random (with a fixed seed): every place
// within the circle that is not on an outline is filled exactly when it is
// land, whatever the rings do at the circle and at the antipode.
TEST(WorldLandPathTest, FilledWhereLandOnRandomMaps) {
  std::mt19937 random(20241228);
  std::uniform_real_distribution<double> uniform(0.0, 1.0);
  const double earth = AzimuthalEquidistant::AntipodeKm();
  for (int map = 0; map < 40; ++map) {
    const double longitude = -180 + 360 * uniform(random);
    const double latitude = std::asin(2 * uniform(random) - 1) * 180 / 3.141592653589793;
    const double radiusKm = map % 2 ? earth : 300 + (earth - 300) * uniform(random);
    const AzimuthalEquidistant projection = Projection(longitude, latitude, radiusKm);
    const std::vector<Outline> outlines = Outlines(WorldLandPath(projection, radiusKm));
    for (int place = 0; place < 50; ++place) {
      // Evenly over the disc's area, up to half a unit short of its rim.
      const double km = (radiusKm - 0.5 / projection.UnitsPerKm()) * std::sqrt(uniform(random));
      const double bearing = -180 + 360 * uniform(random);
      const MapPoint drawn = projection.AtDistance(km, bearing);
      if (DistanceToOutlines(outlines, drawn) < 0.2) continue;
      EXPECT_EQ(Filled(outlines, drawn), IsLand(projection.PlaceAt(km, bearing)))
          << "centre " << longitude << " " << latitude << ", " << radiusKm << " km; place at " << km
          << " km, bearing " << bearing;
    }
  }
}

TEST(WorldLandPathTest, NoCoastWithinTheCircle) {
  // The Hoggar in the Sahara is over 1000 km from the sea: the whole disc.
  const std::vector<Outline> sahara = Outlines(WorldLandPath(Projection(5, 23.5, 800), 800));
  ASSERT_EQ(sahara.size(), 1u);
  for (const MapPoint& point : sahara[0]) EXPECT_NEAR(std::hypot(point.x, point.y), kRadiusUnits, 0.1);
  // Open Pacific: nothing.
  EXPECT_EQ(WorldLandPath(Projection(-130, 10, 1000), 1000), "");
  EXPECT_EQ(WorldLandPath(Projection(-130, 10, 1000), 0), "");
}

}  // namespace
}  // namespace sptdc::host
