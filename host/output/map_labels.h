// map_labels.h - the night map's texts placed so that they stay readable on
// a busy log: each text takes, of the places its caller offers, the one
// that covers the fewest dots and never another text where it can help it,
// and stands on a white halo so that a ring, the land or a dot under it
// does not blur it.
#pragma once

#include <string>
#include <vector>

#include "host/output/azimuthal_projection.h"

namespace sptdc::host {

// A text to place: its baseline's anchor point, how it is anchored there
// ("start", "middle", "end"), its size in user units, and what taking this
// place costs beyond what it covers (a place further from what it names).
struct MapText {
  double x = 0, y = 0;
  const char* anchor = "middle";
  double size = 9;
  double cost = 0;
};

class MapLabels {
 public:
  // The picture's bounds: a text that leaves them is placed only when
  // nothing else is offered.
  MapLabels(double width, double height);

  // A dot of radius r that texts should not cover.
  void AddDot(MapPoint at, double r);

  // Of the places offered (in order of preference), the cheapest: each dot
  // its box covers costs 1, each placed text 10, leaving the bounds 1000,
  // plus the place's own cost; the first of equals. Its box then counts as
  // a placed text.
  MapText Place(const std::string& text, const std::vector<MapText>& offered);

 private:
  struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& other) const;
  };
  Box BoxOf(const std::string& text, const MapText& at) const;

  double width_, height_;
  std::vector<Box> dots_;
  std::vector<Box> texts_;
};

// The text as SVG at its place on a white halo (an outline drawn under it,
// as SVG 1.1 has no paint order); escapedText is already escaped for XML;
// attributes go on both elements ("font-weight=\"bold\"").
std::string HaloText(const MapText& at, const std::string& escapedText, const std::string& fill,
                     const std::string& attributes = "");

}  // namespace sptdc::host
