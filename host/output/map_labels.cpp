/*
 * Places the map's texts one at a time so that later texts avoid earlier ones. The dots are
 * registered first. Each Place call then scores the offered positions by an estimated text box and
 * records the box it chooses, so the order of the calls decides which text gives way. HaloText
 * writes a chosen place as two SVG text elements.
 */
#include "host/output/map_labels.h"

#include <cstring>

#include "util/format.h"

namespace sptdc::host {

namespace {

// A sans-serif character is about 0.6 of the font size wide on average;
// the box errs on the wide side.
constexpr double kCharWidth = 0.62;

}  // namespace

// The comparisons are strict, so boxes that only touch at an edge do not overlap.
bool MapLabels::Box::Overlaps(const Box& other) const {
  return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
}

MapLabels::MapLabels(double width, double height) : width_(width), height_(height) {}

void MapLabels::AddDot(MapPoint at, double r) { dots_.push_back({at.x - r, at.y - r, at.x + r, at.y + r}); }

// The width is estimated from the byte count, so an escaped "&amp;" counts as five characters. For
// example, 15 bytes at size 11 give 0.62 * 11 * 15 = 102.3 units.
MapLabels::Box MapLabels::BoxOf(const std::string& text, const MapText& at) const {
  const double width = kCharWidth * at.size * double(text.size());
  double left = at.x;
  if (std::strcmp(at.anchor, "middle") == 0) left -= width / 2;
  if (std::strcmp(at.anchor, "end") == 0) left -= width;
  // From the ascenders above the baseline to the descenders below it.
  return {left - 1, at.y - 0.8 * at.size, left + width + 1, at.y + 0.25 * at.size};
}

MapText MapLabels::Place(const std::string& text, const std::vector<MapText>& offered) {
  std::size_t best = 0;
  double lowest = 0;
  for (std::size_t i = 0; i < offered.size(); ++i) {
    const Box box = BoxOf(text, offered[i]);
    const bool outside = box.left < 0 || box.top < 0 || box.right > width_ || box.bottom > height_;
    double cost = offered[i].cost + (outside ? 1000 : 0);
    for (const Box& dot : dots_) cost += box.Overlaps(dot) ? 1 : 0;
    for (const Box& other : texts_) cost += box.Overlaps(other) ? 10 : 0;
    // The first place seeds lowest, and only a strictly lower cost replaces it, so among equals
    // the earlier offer is kept.
    if (i == 0 || cost < lowest) best = i, lowest = cost;
  }
  // With nothing offered, the default MapText is returned, and its box is still recorded.
  const MapText chosen = offered.empty() ? MapText() : offered[best];
  texts_.push_back(BoxOf(text, chosen));
  return chosen;
}

std::string HaloText(const MapText& at, const std::string& escapedText, const std::string& fill,
                     const std::string& attributes) {
  const std::string place =
      Format("x=\"%.1f\" y=\"%.1f\" font-size=\"%.0f\" text-anchor=\"%s\"%s%s", at.x, at.y, at.size,
             at.anchor, attributes.empty() ? "" : " ", attributes.c_str());
  return "<text " + place +
         " fill=\"#fff\" stroke=\"#fff\" stroke-width=\"3\" stroke-linejoin=\"round\" opacity=\"0.85\">" +
         escapedText + "</text>\n<text " + place + " fill=\"" + fill + "\" stroke=\"none\">" + escapedText +
         "</text>\n";
}

}  // namespace sptdc::host
