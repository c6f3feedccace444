// The map on a checked log's page: the QSOs that kept their points as dots,
// the ones that lost them as crosses, the lost ones without a locator named
// in the legend; its centre, and no map without an own locator.
#include "host/crosscheck/entrant_map.h"

#include <gtest/gtest.h>

#include "host/crosscheck/results_site.h"
#include "log_builder.h"

namespace sptdc::host::crosscheck {

namespace {

std::size_t Count(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// The part of the SVG from the group with this id to its end.
std::string Group(const std::string& svg, const std::string& id) {
  const std::size_t start = svg.find("<g id=\"" + id + "\"");
  return start == std::string::npos ? "" : svg.substr(start, svg.find("</g>", start) - start);
}

TEST(EntrantMapTest, LostQsosAreCrossesAndTheLegendCountsThem) {
  // K1AA: DL1BB (LOW) ok, then again (dupe); OH2DD nil (its log lacks
  // K1AA); JA1ZZ unique; W1XX with no locator (invalid-grid, nowhere to
  // stand). A dot's colour and tooltip go by the distance's points: 12 for
  // DL1BB, whose LOW log doubles them in the score.
  const std::vector<ContestLog> logs = {
      LogBuilder("K1AA", "FN42")
          .Qso(2100, "DL1BB", "JO51")
          .Qso(2110, "OH2DD", "KP20")
          .Qso(2120, "JA1ZZ", "PM95")
          .Qso(2130, "W1XX", "ZZ12")
          .Qso(2200, "DL1BB", "JO51")
          .Build(),
      LogBuilder("DL1BB", "JO51").Power("LOW").Qso(2101, "K1AA", "FN42").Build(),
      LogBuilder("OH2DD", "KP20").Qso(2300, "G3CC", "IO91").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  std::string svg, why;
  ASSERT_TRUE(EntrantMapSvg(logs, check, 0, &svg, &why));
  const std::string dots = Group(svg, "qsos");
  const std::string crosses = Group(svg, "lost-marks");
  EXPECT_EQ(Count(dots, "<circle"), 2u) << dots;
  EXPECT_NE(dots.find("<title>DL1BB JO51 5973 km, 12 pts</title>"), std::string::npos) << dots;
  EXPECT_NE(dots.find("<title>JA1ZZ PM95 10834 km, 22 pts</title>"), std::string::npos) << dots;
  EXPECT_EQ(Count(crosses, "<path"), 2u) << crosses;
  EXPECT_NE(crosses.find("<title>OH2DD KP20: nil</title>"), std::string::npos) << crosses;
  EXPECT_NE(crosses.find("<title>DL1BB JO51: dupe</title>"), std::string::npos) << crosses;
  EXPECT_NE(svg.find(">Cross: lost points, 2 QSOs</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find(">and 1 more without a locator to place them</text>"), std::string::npos) << svg;
  EXPECT_NE(svg.find("centred on FN42;"), std::string::npos);
  // The page holds it as a figure.
  const std::string page = EntrantPageHtml(logs, check, 0);
  EXPECT_NE(page.find("<section id=\"map\">\n<h2>Map</h2>\n<figure>\n<svg "), std::string::npos);
}

TEST(EntrantMapTest, CentreIsTheFirstLocatorSentAndWithoutOneThereIsNoMap) {
  // No GRID-LOCATOR: the centre is the first sent exchange that is a
  // locator; without any, no map, and the page says why.
  const std::vector<ContestLog> logs = {
      LogBuilder("K1AA", "")
          .Qso(2100, "DL1BB", "JO51")
          .Sent("599")
          .Qso(2110, "G3CC", "IO91")
          .Sent("fn43")
          .Build(),
      LogBuilder("DL1BB", "").Qso(2101, "K1AA", "FN42").Sent("").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  std::string svg, why;
  ASSERT_TRUE(EntrantMapSvg(logs, check, 0, &svg, &why));
  EXPECT_NE(svg.find("centred on FN43;"), std::string::npos) << svg;
  EXPECT_FALSE(EntrantMapSvg(logs, check, 1, &svg, &why));
  const std::string page = EntrantPageHtml(logs, check, 1);
  EXPECT_NE(page.find("<p>No map: " + why + ".</p>"), std::string::npos) << page;
  EXPECT_EQ(page.find("<svg"), std::string::npos);
}

}  // namespace

}  // namespace sptdc::host::crosscheck
