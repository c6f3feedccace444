/*
 * Checks the three date and time parsers of the log readers: eight-digit ADIF dates, four- or
 * six-digit ADIF times turned into seconds of the day, and dashed ISO dates such as a command line
 * gives.
 */
#include "host/logs/adif_date.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

TEST(AdifDateTest, ParsesAdifAndCommandLineForms) {
  CivilDate date;
  ASSERT_TRUE(ParseAdifDate("20240229", &date));
  EXPECT_EQ(date.year, 2024);
  EXPECT_EQ(date.month, 2);
  EXPECT_EQ(date.day, 29);
  // February 29 in a year that is not a leap year, month 13, day 0, April 31, years below 0100 and
  // any length other than eight digits all fail.
  for (const char* bad : {"20230229", "20241301", "20241200", "20240431", "00001231", "00500101", "00991231",
                          "2024122", "2024-12-2", "202412281"}) {
    EXPECT_FALSE(ParseAdifDate(bad, &date)) << bad;
  }
  int second = 0;
  ASSERT_TRUE(ParseAdifTime("2359", &second));
  // 2359 gives 23*3600 + 59*60 = 86340 seconds; the six-digit form adds seconds, so 000107 gives
  // 60 + 7 = 67.
  EXPECT_EQ(second, 23 * 3600 + 59 * 60);
  ASSERT_TRUE(ParseAdifTime("000107", &second));
  EXPECT_EQ(second, 67);
  for (const char* bad : {"2400", "1260", "123", "12345", "235960", "12a0", ""}) {
    EXPECT_FALSE(ParseAdifTime(bad, &second)) << bad;
  }
  ASSERT_TRUE(ParseIsoDate("2024-12-28", &date));
  EXPECT_EQ(date.day, 28);
  ASSERT_TRUE(ParseIsoDate("0100-01-01", &date));
  for (const char* bad : {"2024/12/28", "20241228", "2024-02-30", "2024-1-28", "0050-01-01", "0001-01-01"}) {
    EXPECT_FALSE(ParseIsoDate(bad, &date)) << bad;
  }
}

}  // namespace

}  // namespace sptdc::host
