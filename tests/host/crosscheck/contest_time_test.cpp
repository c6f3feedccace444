/*
 * Checks that ParseContestStart accepts only a full YYYY-MM-DDTHH:MMZ time on a real calendar day
 * and returns its second on the DayNumber scale. It also checks that PeriodText names the 24 hours
 * from such a start.
 */
#include "host/crosscheck/contest_time.h"

#include <gtest/gtest.h>

namespace sptdc::host::crosscheck {

namespace {

TEST(CrossCheckTimeTest, ContestStartOnTheCommandLine) {
  // 15:00 UTC on 28 December 2024, in seconds from day zero of DayNumber.
  const std::int64_t night = DayNumber(CivilDate{2024, 12, 28}) * kSecondsPerDay + 15 * 3600;
  const struct {
    const char* text;
    bool valid;
    // Cases with valid false carry 0 here, and that value is never compared.
    std::int64_t second;
  } cases[] = {
      {"2024-12-28T15:00Z", true, night},
      {"2024-12-28T15:01Z", true, night + 60},
      {"2024-02-29T00:00Z", true, DayNumber(CivilDate{2024, 2, 29}) * kSecondsPerDay},
      {"2023-02-29T00:00Z", false, 0},
      {"2024-13-01T00:00Z", false, 0},
      {"2024-12-28T24:00Z", false, 0},
      {"2024-12-28T15:60Z", false, 0},
      {"2024-12-28 15:00Z", false, 0},
      {"2024-12-28T15:00", false, 0},
      {"2024-12-28T1500Z", false, 0},
      {"0000-12-28T15:00Z", false, 0},
      {"2024-1a-28T15:00Z", false, 0},
  };
  for (const auto& c : cases) {
    // This is preset to -1, and second is only checked for valid text.
    std::int64_t second = -1;
    EXPECT_EQ(ParseContestStart(c.text, &second), c.valid) << c.text;
    if (c.valid) {
      EXPECT_EQ(second, c.second) << c.text;
    }
  }
  // The period ends one day after the start, at the same time of day.
  EXPECT_EQ(PeriodText(night), "2024-12-28 1500 to 2024-12-29 1500 UTC");
}

}  // namespace

}  // namespace sptdc::host::crosscheck
