#include "report/result_text.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "plugin/plugin.h"
#include "support/fake_platform.h"
#include "support/qso_builder.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

using testing::At;
using testing::Qso;

const char kHeader[] = "SPTDC TEST Contest 27.12.2008\r\n\tContestant: PA3ABC \r\nBand\tQSOs\tPoints\r\n";

class ResultTextTest : public ::testing::Test {
 protected:
  void SetUp() override { plugin.ResetStats(0, "PA3ABC", At(20, 0)); }

  testing::TempDir dir;
  FakePlatform platform;
  Plugin plugin{platform, platform};
};

TEST(SortBandsTest, LongestWavelengthFirstByAnExchangeSortThatIsNotStable) {
  const struct {
    std::vector<std::string> bands;
    std::vector<std::string> sorted;
  } cases[] = {
      {{"40m", "160m", "80m"}, {"160m", "80m", "40m"}},
      {{"10m", "20m", "40m", "80m", "160m"}, {"160m", "80m", "40m", "20m", "10m"}},
      {{"160M", "160m"}, {"160m", "160M"}},
      {{"", "160m"}, {"160m", ""}},
      // Names of 20 or more characters are their own keys. Equal keys end up
      // in an order of the exchange sort's making, not the order of arrival.
      {{"0000000000000000160m", "80m", "160m"}, {"0000000000000000160m", "160m", "80m"}},
      {{"160m", "80m", "0000000000000000160m"}, {"160m", "0000000000000000160m", "80m"}},
      {{"1600000000000000000000m", "160m"}, {"1600000000000000000000m", "160m"}},
      {{"80m", "080m", "160m"}, {"160m", "080m", "80m"}},
      {{}, {}},
      {{"2m"}, {"2m"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> bands = c.bands;
    SortBands(bands);
    EXPECT_EQ(bands, c.sorted);
  }
}

// The order the score text has always given: an exchange sort, descending
// by the name left-padded with "0" to 20 characters, swapping on "less".
std::vector<std::string> ExchangeSorted(std::vector<std::string> bands) {
  auto key = [](const std::string& band) {
    return band.size() >= 20 ? band : std::string(20 - band.size(), '0') + band;
  };
  for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
    for (std::size_t j = i + 1; j < bands.size(); ++j) {
      if (key(bands[i]) < key(bands[j])) std::swap(bands[i], bands[j]);
    }
  }
  return bands;
}

// Lists of distinct names drawn from families whose members have equal keys
// (names that differ only in leading zeros), in every order: the sort gives
// exactly the exchange sort's order, equal keys included.
TEST(SortBandsTest, GivesTheExchangeSortsOrderForAnyMixOfEqualKeys) {
  std::vector<std::string> names;
  for (const char* stem : {"160m", "80m", "2m", "", "1", "160M", "m", "10m"}) {
    for (std::size_t zeros = 0; zeros + std::string(stem).size() <= 21; zeros += 3) {
      names.push_back(std::string(zeros, '0') + stem);
    }
  }
  std::mt19937 random(5);
  for (int round = 0; round < 3000; ++round) {
    std::shuffle(names.begin(), names.end(), random);
    std::vector<std::string> bands(names.begin(), names.begin() + random() % names.size());
    const std::vector<std::string> expected = ExchangeSorted(bands);
    SortBands(bands);
    ASSERT_EQ(bands, expected) << "round " << round;
  }
}

TEST(ComputeScoreTest, ManyBandsGetTheirRowsInTheExchangeSortsOrder) {
  BandList bands;
  std::vector<CInfo> qsos;
  std::map<std::string, int> counted;
  std::mt19937 random(9);
  for (int i = 0; i < 3000; ++i) {
    CInfo qso;
    qso.m_band = std::string(random() % 3, '0') + std::to_string(random() % 400) + "m";
    qso.m_call = random() % 10 == 0 ? "" : "K" + std::to_string(i);
    qso.m_dupe = random() % 7 == 0 ? 1 : 0;
    qso.m_sentExchange = "JO21";
    qso.m_receivedExchange = "JO22";  // 111 km: 1 point
    bands.AddIfAbsent(qso.m_band);
    if (!qso.m_call.empty() && qso.m_dupe == 0) ++counted[qso.m_band];
    qsos.push_back(qso);
  }
  const std::vector<std::string> order = ExchangeSorted(bands.Entries());
  std::string rows;
  int total = 0;
  for (const std::string& band : order) {
    rows += band + "\t " + std::to_string(counted[band]) + "\t  " + std::to_string(counted[band]) + "\r\n";
    total += counted[band];
  }
  const Score score = ComputeScore(qsos, bands, "27.12.2008", "PA3ABC", false);
  EXPECT_EQ(ScoreTextOf(score), std::string(kHeader) + rows + "Total\t " + std::to_string(total) + "\t  " +
                                    std::to_string(total) + "\r\n");
  EXPECT_EQ(score.totalQsos, total);
  EXPECT_FALSE(score.rates) << "no rate block was asked for";
  EXPECT_EQ(score.totalPoints, total);
  EXPECT_EQ(bands.Entries(), order);
}

TEST_F(ResultTextTest, AnEmptyRunHasHeaderAndTotalOnly) {
  EXPECT_EQ(std::string(plugin.GetResult()), std::string(kHeader) + "Total\t 0\t  0\r\n");
  EXPECT_EQ(plugin.ClaimedScoreValue(), 0);
}

TEST_F(ResultTextTest, CountsScoresAndSortsTheBandRows) {
  plugin.AddData(Qso("OK1XYZ", "40m"));                         // rejected, but its row stays
  plugin.AddData(Qso("DL1ABC", "160m", "CW", "JO21", "JO22"));  // 111 km: 1
  plugin.AddData(Qso("W1AW", "160m", "cw", "JO21", "FN20"));    // 5990 km: 12, lower-case mode counts
  plugin.AddData(Qso("DL1ABC"));                                // dupe: not counted
  plugin.AddData(Qso("", "160m", "CW", "JO21", "JO05"));        // no callsign: not counted
  plugin.AddData(Qso("G3XYZ", "160M", "CW", "JO21", "JO05"));   // 518 km: 2, its own row
  plugin.AddData(Qso("OK2ABC", "80m"));
  plugin.AddData(Qso("ON4XX", "160m", "CW", "JO21", "JO"));  // no centre: 1
  const std::string expected = std::string(kHeader) +
                               "160m\t 3\t  14\r\n"
                               "160M\t 1\t  2\r\n"
                               "80m\t 0\t  0\r\n"
                               "40m\t 0\t  0\r\n"
                               "Total\t 4\t  16\r\n";
  const std::string text = plugin.GetResult();
  EXPECT_EQ(text.substr(0, expected.size()), expected);
  EXPECT_EQ(plugin.ClaimedScoreValue(), 16);
  // The sorted order stays, and a second call gives the same text.
  EXPECT_EQ(plugin.Bands()[0], "160m");
  EXPECT_EQ(plugin.Bands()[3], "40m");
  EXPECT_EQ(std::string(plugin.GetResult()), text);
}

TEST_F(ResultTextTest, AnExportRunLeavesOutTheRateBlock) {
  platform.operatorScript = [](Cabrillo&) { return true; };
  plugin.ResetStats(1, "PA3ABC", At(20, 0));
  plugin.AddData(Qso("DL1ABC"));
  EXPECT_EQ(std::string(plugin.GetResult()), std::string(kHeader) + "160m\t 1\t  1\r\nTotal\t 1\t  1\r\n");
}

TEST_F(ResultTextTest, SentLocatorIsReadWithoutDigitTest) {
  // A sent locator with a letter in a digit place still has a centre.
  plugin.AddData(Qso("DL1ABC", "160m", "CW", "JO2X", "JO21"));
  const std::string text = plugin.GetResult();
  EXPECT_NE(text.find("160m\t 1\t  9\r\n"), std::string::npos) << text;  // 4341 km
}

}  // namespace
}  // namespace sptdc
