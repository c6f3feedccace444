/*
 * Checks that a power category name maps to a multiplier and that ClaimedScore rounds halves up:
 * LOW gives 1791 × 1.5 = 2686.5, which becomes 2687, and QRP gives 1791 × 3 = 5373.
 */
#include "host/logs/power_category.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

TEST(PowerCategoryTest, ClaimedScoreRoundsHalvesUp) {
  const struct {
    const char* name;
    std::int64_t points;
    std::int64_t claimed;
  } cases[] = {
      {"LOW", 1791, 2687}, {" low ", 1, 2},      {"Low", 2, 3},    {"LOW", 0, 0},
      {"qrp", 1791, 5373}, {"HIGH", 1791, 1791}, {"", 1791, 1791}, {"100W", 1791, 1791},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Names are matched without regard to case or surrounding blanks. Empty or unknown names count
    // once.
    EXPECT_EQ(ClaimedScore(c.points, PowerCategoryNamed(c.name)), c.claimed);
  }
  EXPECT_EQ(PowerCategoryNamed("100W"), PowerCategory::kUnknown);
  EXPECT_STREQ(PowerMultiplierText(PowerCategory::kLow), "1.5");
  EXPECT_STREQ(PowerCategoryName(PowerCategory::kQrp), "QRP");
}

}  // namespace

}  // namespace sptdc::host
