/*
 * Tests Plugin::AddData against a FakePlatform. Each test resets a run for PA3ABC, feeds QSOs made
 * by the Qso builder and checks four things: the return value (1 when stored, 0 when rejected),
 * the stored CInfo records, the band list, and the text appended to the report after its header.
 * The fixture members are built in declaration order, so dir exists before plugin and is destroyed
 * after it. Together the tests pin down dupe lines, which rejection wins, masking of control
 * bytes, frequency and time formatting, and how removals and resets change later dupe counts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "plugin/plugin.h"
#include "support/expected_texts.h"
#include "support/fake_platform.h"
#include "support/qso_builder.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

using testing::At;
using testing::kReportHeader;
using testing::Qso;
using testing::ReadFile;

// Every read of the report goes through this relative name, so it resolves against the working
// directory current when the test runs.
const char kReport[] = "StatsSPTDC_27_12_2008.txt";

class AddDataTest : public ::testing::Test {
 protected:
  // Starting each test with ResetStats leaves a run with no records and a header-only report, so
  // Lines() returns exactly what AddData wrote since.
  void SetUp() override { plugin.ResetStats(0, "PA3ABC", At(20, 0)); }

  // The report's lines after the header.
  std::string Lines() const {
    const std::string report = ReadFile(kReport);
    // sizeof counts the array's terminating null, hence the -1. A report without the header is
    // returned whole behind a marker, so a failing EXPECT shows all of it.
    return report.compare(0, sizeof kReportHeader - 1, kReportHeader) == 0
               ? report.substr(sizeof kReportHeader - 1)
               : "(no header) " + report;
  }

  testing::TempDir dir;
  FakePlatform platform;
  Plugin plugin{platform, platform};
};

TEST_F(AddDataTest, StoresACountingQsoSilently) {
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  ASSERT_EQ(plugin.Qsos().size(), 1u);
  const CInfo& r = plugin.Qsos()[0];
  EXPECT_EQ(r.m_call, "DL1ABC");
  // These expected values are the Qso builder's defaults; later tests override only the arguments
  // they pass.
  EXPECT_EQ(r.m_band, "160m");
  EXPECT_EQ(r.m_mode, "CW");
  EXPECT_EQ(r.m_sentRst, "599");
  EXPECT_EQ(r.m_receivedRst, "579");
  EXPECT_EQ(r.m_sentExchange, "JO21");
  EXPECT_EQ(r.m_receivedExchange, "JO22");
  EXPECT_EQ(r.m_frequencyKHz, 1830);
  EXPECT_EQ(r.m_dupe, 0);
  // The stored time is At(21, 0), an hour after the run start that SetUp gives ResetStats.
  EXPECT_EQ(r.m_time.days, At(21, 0).days);
  // A counting, non-dupe QSO appends nothing to the report.
  EXPECT_EQ(Lines(), "");
}

// Each new copy writes one dupe line per matching record already stored. The second DL1ABC writes
// one line, the third writes two, so the report holds three.
TEST_F(AddDataTest, EveryEarlierRepeatWritesADupeLine) {
  const std::string dupe =
      "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  DL1ABC  579  JO22   DUPE !!!\r\n";
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(Lines(), dupe);
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(Lines(), dupe + dupe + dupe);
  ASSERT_EQ(plugin.Qsos().size(), 3u);
  // Only the first record keeps m_dupe 0. Every later copy gets 1, however many matches came
  // before it.
  EXPECT_EQ(plugin.Qsos()[0].m_dupe, 0);
  EXPECT_EQ(plugin.Qsos()[1].m_dupe, 1);
  EXPECT_EQ(plugin.Qsos()[2].m_dupe, 1);
}

// Any host may call the exports: a field holding a line end (or another
// control byte) must not end the report's line and start one of its own.
// Each control byte is written as "?".
TEST_F(AddDataTest, ControlBytesInAFieldAreWrittenAsQuestionMarks) {
  // The callsign carries CR LF and then a forged QSO line. The mode carries 0x01 and the sent
  // exchange a tab. XX99 fails the locator test, so the QSO is rejected and its line is written.
  QsoInput qso =
      Qso("W1AW\r\nQSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  K1ZZT  599  JO22   DUPE !!!", "160m",
          "C\x01W", "JO21\t", "XX99");
  qso.myCall = "PA3ABC\n";
  // The literal is split because "\x7f9" would be read as one hex escape: 9 is a hex digit.
  qso.sentRst =
      "5\x7f"
      "9";
  qso.receivedRst = "\x1b[2J";
  EXPECT_EQ(plugin.AddData(qso), 0);
  // CR, LF, 0x01, 0x7f, ESC and tab each become one '?', so the forged text stays inside a single
  // report line.
  EXPECT_EQ(
      Lines(),
      "QSO:  1830  C?W  2008-12-27 2100  PA3ABC?  5?9  JO21?  "
      "W1AW??QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  K1ZZT  599  JO22   DUPE !!!  ?[2J  XX99"
      "   INCORRECT RECIEVED LOCATOR !!!\r\n");
}

// One line per earlier match up to ten, so that N copies of one QSO write a
// report that grows with N, not with N squared.
TEST_F(AddDataTest, AQsoWritesAtMostTenDupeLines) {
  const std::string dupe =
      "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  DL1ABC  579  JO22   DUPE !!!\r\n";
  std::size_t expectedLines = 0;
  // Copy number earlier writes min(earlier, 10) lines. Copies 0 to 9 write 45 lines and copies 10
  // to 24 write 150, so the report ends with 195 dupe lines.
  for (std::size_t earlier = 0; earlier < 25; ++earlier) {
    const std::size_t before = Lines().size();
    EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
    EXPECT_EQ(Lines().size() - before, std::min<std::size_t>(earlier, 10) * dupe.size()) << earlier;
    expectedLines += std::min<std::size_t>(earlier, 10);
  }
  EXPECT_EQ(Lines().size(), expectedLines * dupe.size());
  EXPECT_EQ(Lines().substr(0, dupe.size()), dupe);
  EXPECT_EQ(plugin.Qsos().size(), 25u);
  EXPECT_EQ(plugin.Qsos().back().m_dupe, 1);
}

// Keys match only with the same letter case, so 160M, cw and dl1abc each differ from the first
// record, and none of them is a dupe.
TEST_F(AddDataTest, DupeKeysCompareWithLetterCase) {
  plugin.AddData(Qso("DL1ABC"));
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC", "160M")), 1);
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC", "160m", "cw")), 1);
  EXPECT_EQ(plugin.AddData(Qso("dl1abc")), 1);
  for (const CInfo& r : plugin.Qsos()) EXPECT_EQ(r.m_dupe, 0) << r.m_call << r.m_band << r.m_mode;
  EXPECT_EQ(Lines(), "");
}

// Each case adds one rejected QSO, and the expected report grows by one line. Cases 2 and 7 have
// both a non-contest band and a bad received locator, and they get only the locator line, so the
// locator test runs before the band test.
TEST_F(AddDataTest, RejectsWithTheFirstFailingTestOnly) {
  const struct {
    QsoInput qso;
    const char* line;
  } cases[] = {
      {Qso("OK1XYZ", "80m"),
       "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  OK1XYZ  579  JO22   NO CONTEST BAND !!!\r\n"},
      {Qso("OK1XYZ", "80m", "SSB", "JO21", "JO2"),
       "QSO:  1830  SSB  2008-12-27 2100  PA3ABC  599  JO21  OK1XYZ  579  JO2   INCORRECT RECIEVED LOCATOR "
       "!!!\r\n"},
      {Qso("OK1XYZ", "160m", "SSB"),
       "QSO:  1830  SSB  2008-12-27 2100  PA3ABC  599  JO21  OK1XYZ  579  JO22   NO CONTEST MODE !!!\r\n"},
      {Qso("OK1XYZ", "160m", "CW", ""),
       "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599    OK1XYZ  579  JO22   Not full control number recieved "
       "!!!\r\n"},
      {Qso("OK1XYZ", "160m", "CW", "JO21", ""),
       "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  OK1XYZ  579     INCORRECT RECIEVED LOCATOR "
       "!!!\r\n"},
      {Qso("OK1XYZ", "160m", "CW", "JO21", "JO2X"),
       "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  OK1XYZ  579  JO2X   INCORRECT RECIEVED LOCATOR "
       "!!!\r\n"},
      {Qso("OK1XYZ", "160", "CW", "JO21", "JS21"),
       "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  OK1XYZ  579  JS21   INCORRECT RECIEVED LOCATOR "
       "!!!\r\n"},
  };
  std::string expected;
  for (const auto& c : cases) {
    EXPECT_EQ(plugin.AddData(c.qso), 0) << c.line;
    expected += c.line;
    EXPECT_EQ(Lines(), expected);
  }
  // Rejected QSOs are never stored.
  EXPECT_TRUE(plugin.Qsos().empty());
  // The bands of rejected QSOs are listed all the same.
  ASSERT_EQ(plugin.Bands().size(), 3u);
  EXPECT_EQ(plugin.Bands()[0], "80m");
  EXPECT_EQ(plugin.Bands()[1], "160m");
  EXPECT_EQ(plugin.Bands()[2], "160");
}

TEST_F(AddDataTest, AcceptsWhatOnlyPresenceOrShapeIsTestedFor) {
  // Two- and six-character received locators, an unreadable sent locator, an
  // empty callsign, and the mode and band in other letter case all pass.
  EXPECT_EQ(plugin.AddData(Qso("A1", "160m", "CW", "JO21", "JO")), 1);
  EXPECT_EQ(plugin.AddData(Qso("A2", "160m", "CW", "JO21", "jo21qk")), 1);
  EXPECT_EQ(plugin.AddData(Qso("A3", "160m", "CW", "XYZ!", "JO22")), 1);
  EXPECT_EQ(plugin.AddData(Qso("")), 1);
  EXPECT_EQ(plugin.AddData(Qso("A4", "160M", "cw")), 1);
  EXPECT_EQ(plugin.Qsos().size(), 5u);
  EXPECT_EQ(Lines(), "");
}

// Frequency is Hz divided to whole kHz, truncating: 999 Hz gives 0 and 4294967295 Hz gives
// 4294967. An invalid time prints as "Invalid DateTime" and a null time as an empty field, which
// leaves four spaces between the columns.
TEST_F(AddDataTest, FrequencyIsWholeKilohertzAndTimesFormatAsTheirState) {
  QsoInput qso = Qso("OK1XYZ", "80m");
  qso.frequencyHz = 999;
  qso.time.status = DateTime::kInvalid;
  EXPECT_EQ(plugin.AddData(qso), 0);
  qso.frequencyHz = 4294967295u;
  qso.time.status = DateTime::kNull;
  EXPECT_EQ(plugin.AddData(qso), 0);
  EXPECT_EQ(Lines(),
            "QSO:  0  CW  Invalid DateTime  PA3ABC  599  JO21  OK1XYZ  579  JO22   NO CONTEST BAND !!!\r\n"
            "QSO:  4294967  CW    PA3ABC  599  JO21  OK1XYZ  579  JO22   NO CONTEST BAND !!!\r\n");

  QsoInput stored = Qso("DL1ABC");
  stored.frequencyHz = 999;
  stored.time.status = DateTime::kInvalid;
  // The same truncation and time state reach the stored record of an accepted QSO.
  EXPECT_EQ(plugin.AddData(stored), 1);
  EXPECT_EQ(plugin.Qsos()[0].m_frequencyKHz, 0);
  EXPECT_EQ(plugin.Qsos()[0].m_time.status, DateTime::kInvalid);
}

TEST_F(AddDataTest, WithoutAReportFileTheVerdictsStayTheSame) {
  // Without ResetStats there is no report name, but verdicts, stored records, dupe flags and the
  // band list behave as in a run.
  Plugin fresh{platform, platform};  // no run yet: the report has no name
  EXPECT_EQ(fresh.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(fresh.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(fresh.AddData(Qso("OK1XYZ", "80m")), 0);
  EXPECT_EQ(fresh.Qsos().size(), 2u);
  EXPECT_EQ(fresh.Qsos()[1].m_dupe, 1);
  EXPECT_EQ(fresh.Bands().size(), 2u);

  // A report name that is a folder cannot be opened: lines are lost, nothing else.
  std::filesystem::remove(kReport);
  // A folder at the report's path makes the open fail. AddData still returns its verdicts and
  // marks dupes; only the lines are lost.
  std::filesystem::create_directory(kReport);
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(plugin.Qsos()[1].m_dupe, 1);
}

TEST_F(AddDataTest, TheReportIsRecreatedWhenItWasDeleted) {
  std::filesystem::remove(kReport);
  // A counting QSO writes no line, so the file comes back empty, without a header.
  plugin.AddData(Qso("DL1ABC"));
  EXPECT_EQ(ReadFile(kReport), "");
  EXPECT_TRUE(std::filesystem::exists(kReport));
}

// The dupe lines and the call check follow removals and resets: each counts
// the matching records stored at that moment.
TEST_F(AddDataTest, DupesCountTheRecordsLeftAfterRemovalAndReset) {
  const std::string dupe =
      "QSO:  1830  CW  2008-12-27 2100  PA3ABC  599  JO21  DL1ABC  579  JO22   DUPE !!!\r\n";
  // Three CW copies and one cw copy. The cw copy differs in mode, so it matches none of the
  // others.
  for (int i = 0; i < 3; ++i) plugin.AddData(Qso("DL1ABC"));
  plugin.AddData(Qso("DL1ABC", "160m", "cw"));
  // RemoveData matches call and band and removes the earliest such record, here the non-dupe one.
  plugin.RemoveData("DL1ABC", "160m");  // the first, not a dupe
  ASSERT_EQ(plugin.Qsos().size(), 3u);
  EXPECT_EQ(plugin.Qsos()[0].m_dupe, 1);
  const std::string before = Lines();
  // Two CW records remain, so two dupe lines are written; the cw record does not count.
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(Lines(), before + dupe + dupe);
  // CheckCall returns 0 while a matching record is stored and 1 once none is.
  EXPECT_EQ(plugin.CheckCall("DL1ABC", "CW", "160m", nullptr), 0);

  plugin.RemoveData("DL1ABC", "160m");
  plugin.RemoveData("DL1ABC", "160m");
  plugin.RemoveData("DL1ABC", "160m");  // the cw record, whose mode plays no part
  plugin.RemoveData("DL1ABC", "160m");
  EXPECT_EQ(plugin.CheckCall("DL1ABC", "CW", "160m", nullptr), 1);

  plugin.AddData(Qso("DL1ABC"));
  // ResetStats drops every record and empties the report, so the next copy is not a dupe.
  plugin.ResetStats(0, "PA3ABC", At(20, 0));
  EXPECT_EQ(plugin.CheckCall("DL1ABC", "CW", "160m", nullptr), 1);
  EXPECT_EQ(plugin.AddData(Qso("DL1ABC")), 1);
  EXPECT_EQ(plugin.Qsos()[0].m_dupe, 0);
  EXPECT_EQ(Lines(), "");
}

TEST_F(AddDataTest, StoredCopiesOutliveTheirRemoval) {
  plugin.AddData(Qso("A1"));
  plugin.AddData(Qso("A2"));
  plugin.AddData(Qso("A3"));
  // A copy taken by value keeps its fields after the record is removed, and RemoveData keeps the
  // remaining records in order.
  const CInfo copy = plugin.Qsos()[1];
  plugin.RemoveData("A2", "160m");
  ASSERT_EQ(plugin.Qsos().size(), 2u);
  EXPECT_EQ(plugin.Qsos()[0].m_call, "A1");
  EXPECT_EQ(plugin.Qsos()[1].m_call, "A3");
  EXPECT_EQ(copy.m_call, "A2");
  EXPECT_EQ(copy.m_receivedExchange, "JO22");
  // The band stays listed after its last QSO is gone.
  plugin.RemoveData("A1", "160m");
  plugin.RemoveData("A3", "160m");
  EXPECT_TRUE(plugin.Qsos().empty());
  EXPECT_EQ(plugin.Bands().size(), 1u);
}

}  // namespace
}  // namespace sptdc
