#include "host/output/map_labels.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

TEST(MapLabelsTest, ATextTakesThePlaceThatHidesNoDotAndNoOtherText) {
  MapLabels labels(200, 100);
  labels.AddDot({50, 50}, 4);
  const std::vector<MapText> offered = {
      {50, 52, "middle", 10}, {50, 80, "middle", 10}, {150, 52, "middle", 10}};
  // The first place covers the dot: the second is taken.
  EXPECT_EQ(labels.Place("2 pts", offered).y, 80);
  // The second is taken by a text now, which costs more than a dot.
  const MapText third = labels.Place("2 pts", {offered[1], offered[0]});
  EXPECT_EQ(third.y, 52);
  // A place outside the bounds, and a dearer one, lose to covering a dot.
  EXPECT_EQ(labels.Place("a long text", {{195, 52, "start", 10}, {50, 20, "middle", 10, 5}, offered[0]}).x,
            50);
}

TEST(MapLabelsTest, TheHaloIsDrawnUnderTheText) {
  const std::string svg = HaloText({10, 20, "end", 9}, "W1AW &amp; K1ZZT", "#900");
  const std::size_t halo = svg.find("stroke=\"#fff\"");
  const std::size_t text = svg.find("fill=\"#900\"");
  ASSERT_NE(halo, std::string::npos);
  ASSERT_NE(text, std::string::npos);
  EXPECT_LT(halo, text);
  EXPECT_NE(svg.find("x=\"10.0\" y=\"20.0\" font-size=\"9\" text-anchor=\"end\""), std::string::npos);
}

}  // namespace

}  // namespace sptdc::host
