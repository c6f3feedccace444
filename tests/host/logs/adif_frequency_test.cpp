/*
 * Checks the exact conversion of an ADIF FREQ value in megahertz to whole hertz, and the lookup of
 * the ADIF band that holds a frequency.
 */
#include "host/logs/adif_frequency.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

TEST(FrequencyTest, MegahertzToHertzIsExact) {
  const struct {
    const char* text;
    std::uint64_t hertz;
  } good[] = {
      {"1.8225", 1822500},
      {"1.000001", 1000001},
      {"1.8229999", 1822999},
      {"3.5", 3500000},
      {"7", 7000000},
      {"7.", 7000000},
      {".5", 500000},
      {" 1.83 ", 1830000},
      {"0", 0},
      {"4294.967295", 4294967295u},
      {"10368.1", 10368100000u},
  };
  // Digits past the sixth decimal place are dropped, not rounded, so 1.8229999 gives 1822999.
  // Blanks around the number are allowed, and values past 32 bits, such as 10368.1 MHz, stay
  // exact.
  for (const auto& c : good) {
    SCOPED_TRACE(c.text);
    // Starting at 1 means the "0" case proves that zero was really written.
    std::uint64_t hertz = 1;
    ASSERT_TRUE(MegahertzToHertz(c.text, &hertz));
    EXPECT_EQ(hertz, c.hertz);
  }
  for (const char* bad :
       {"", ".", "-1.8", "+1.8", "1.8.2", "1,8", "1.8 MHz", "1e6", "99999999999999999999"}) {
    SCOPED_TRACE(bad);
    std::uint64_t hertz = 1;
    EXPECT_FALSE(MegahertzToHertz(bad, &hertz));
  }
}

TEST(FrequencyTest, AdifBandIncludesBothEdges) {
  const struct {
    std::uint64_t hertz;
    const char* band;
  } cases[] = {
      {1'799'999, ""},    {1'800'000, "160m"}, {1'999'999, "160m"},     {2'000'000, "160m"},
      {2'000'001, ""},    {3'525'000, "80m"},  {14'074'000, "20m"},     {54'000'000, "6m"},
      {54'000'001, "5m"}, {144'300'000, "2m"}, {10'368'100'000, "3cm"}, {0, ""},
  };
  // Both band edges are inside the band: 2000000 Hz is still 160m and 2000001 Hz gives an empty
  // name. 54000000 Hz is 6m, while one hertz more is 5m.
  for (const auto& c : cases) {
    EXPECT_EQ(AdifBandOf(c.hertz), c.band) << c.hertz;
  }
}

}  // namespace

}  // namespace sptdc::host
