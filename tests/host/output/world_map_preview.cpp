// world_map_preview - the land on a map centred on a locator, with cities
// marked, as an SVG file, for looking at the map (scripts/render-world-map
// renders it as PNG). A city's dot must sit on its coast.
//
//   world_map_preview LOCATOR RADIUS_KM OUT.svg
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "geo/world_pos.h"
#include "host/output/world_map.h"
#include "util/format.h"

namespace {

// The SVG's width and height. The map centre sits at half of this value.
constexpr double kSize = 600.0;
// The disc's radius in SVG units. RADIUS_KM is scaled to fit it, which leaves a 20-unit margin
// inside the 600-unit square.
constexpr double kRadius = 280.0;

const struct {
  const char* name;
  double longitude, latitude;
} kCities[] = {
    {"Boston", -71.06, 42.36},    {"Paris", 2.35, 48.86},         {"Sydney", 151.21, -33.87},
    {"Tokyo", 139.69, 35.69},     {"Cape Town", 18.42, -33.92},   {"Buenos Aires", -58.38, -34.6},
    {"Honolulu", -157.86, 21.31}, {"Anchorage", -149.9, 61.22},   {"Reykjavik", -21.9, 64.15},
    {"Singapore", 103.8, 1.35},   {"Wellington", 174.78, -41.29}, {"Lima", -77.04, -12.05},
    {"Cairo", 31.24, 30.04},      {"Perth", 115.86, -31.95},      {"Murmansk", 33.08, 68.97},
};

}  // namespace

// Exits with 2 on bad arguments or a failed write, and with 0 otherwise.
int main(int argc, char** argv) {
  using namespace sptdc;
  using namespace sptdc::host;
  double longitude = 0, latitude = 0;
  // argv[2] is read only when there are exactly four arguments. std::atof gives 0 for text that is
  // not a number, and the check below rejects that.
  const double radiusKm = argc == 4 ? std::atof(argv[2]) : 0.0;
  // The negated test rejects NaN as well as zero and negative radii.
  if (argc != 4 || !LocatorCenter(argv[1], longitude, latitude) || !(radiusKm > 0)) {
    std::fprintf(stderr, "usage: world_map_preview LOCATOR RADIUS_KM OUT.svg\n");
    return 2;
  }
  const MapPoint centre{kSize / 2, kSize / 2};
  // With a radius of 10000 km, the scale is 280 / 10000 = 0.028 units per km.
  const AzimuthalEquidistant projection(longitude, latitude, centre, kRadius / radiusKm);
  // %% writes a literal percent sign in the width and height attributes.
  std::string svg = Format(
      "<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%.0f\" height=\"%.0f\" "
      "font-family=\"sans-serif\">\n"
      "<rect width=\"100%%\" height=\"100%%\" fill=\"#fff\"/>\n"
      "<text x=\"10\" y=\"20\" font-size=\"14\">%s, %.0f km, rings every 2000 km</text>\n"
      "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"#dbe9f4\" stroke=\"#445\"/>\n",
      kSize, kSize, argv[1], radiusKm, centre.x, centre.y, kRadius);
  // Even-odd filling makes an outline that lies inside another one a hole.
  svg += "<path fill=\"#cfe0b8\" stroke=\"#6a7f55\" stroke-width=\"0.4\" fill-rule=\"evenodd\" d=\"" +
         WorldLandPath(projection, radiusKm) + "\"/>\n";
  // Dashed rings mark every 2000 km strictly inside the radius. A radius of 5000 km gives rings at
  // 2000 and 4000 km.
  for (double km = 2000; km < radiusKm; km += 2000) {
    svg += Format(
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\" fill=\"none\" stroke=\"#99a\" "
        "stroke-dasharray=\"3,3\"/>\n",
        centre.x, centre.y, km * projection.UnitsPerKm());
  }
  for (const auto& city : kCities) {
    const SpherePoint place = SpherePointAt(city.longitude, city.latitude);
    // Cities beyond the radius would be drawn outside the disc, so they are left out.
    if (projection.DistanceKm(place) > radiusKm) continue;
    const MapPoint at = projection.Project(place);
    svg += Format(
        "<circle cx=\"%.1f\" cy=\"%.1f\" r=\"2.5\" fill=\"#c00\"/>"
        "<text x=\"%.1f\" y=\"%.1f\" font-size=\"10\" fill=\"#600\">%s</text>\n",
        at.x, at.y, at.x + 4, at.y - 3, city.name);
  }
  svg += "</svg>\n";
  // Binary mode writes the newlines exactly as they are.
  std::ofstream out(argv[3], std::ios::binary);
  out << svg;
  // Flushing and checking the stream catches a file that could not be opened or written.
  if (!out.flush()) {
    std::fprintf(stderr, "world_map_preview: cannot write %s\n", argv[3]);
    return 2;
  }
  return 0;
}
