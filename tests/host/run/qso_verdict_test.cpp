/*
 * Checks how one QSO's verdict is drawn from whether the plug-in stored it, whether it repeats an
 * earlier QSO, its call and the report lines. It also checks how a list of verdicts is counted.
 */
#include "host/run/qso_verdict.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

TEST(QsoVerdictTest, FromTheResultTheDupeAnswerAndTheReportLines) {
  const char kRejection[] =
      "QSO:  1830  CW  2024-12-28 2200  K1ZZT    FN42  W1AW    ZZ99   INCORRECT RECIEVED LOCATOR !!!\r\n";
  const char kDupe[] = "QSO:  1830  CW  2024-12-28 2200  K1ZZT    FN42  W1AW    FN31   DUPE !!!\r\n";
  const struct {
    const char* name;
    bool stored, repeat;
    const char* call;
    const char* lines;
    QsoVerdict::Kind kind;
    const char* text;
    bool lineMissing;
  } cases[] = {
      {"counted", true, false, "W1AW", "", QsoVerdict::kCounted, "counted", false},
      {"dupe with its line", true, true, "W1AW", kDupe, QsoVerdict::kDupe, "dupe", false},
      {"dupe without a line", true, true, "W1AW", "", QsoVerdict::kDupe, "dupe", true},
      {"stored without a call", true, false, "", "", QsoVerdict::kNoCall, "no call", false},
      {"rejected: the report's words", false, false, "W1AW", kRejection, QsoVerdict::kRejected,
       "INCORRECT RECIEVED LOCATOR !!!", false},
      {"rejected without a line", false, false, "W1AW", "", QsoVerdict::kRejected,
       "rejected (no report line)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A stored repeat is a dupe even without a DUPE line, but then reportLineMissing is set. An
    // unstored QSO takes the closing words of its report line as its text, or a fixed text with
    // reportLineMissing when there is no such line.
    const QsoVerdict verdict = VerdictOf(c.stored, c.repeat, c.call, c.lines);
    EXPECT_EQ(verdict.kind, c.kind);
    EXPECT_EQ(VerdictText(verdict), c.text);
    EXPECT_EQ(verdict.reportLineMissing, c.lineMissing);
  }
}

TEST(QsoVerdictTest, CountsKeepTheReasonsInTheirFirstOrder) {
  const auto rejected = [](const char* reason) {
    QsoVerdict v;
    v.kind = QsoVerdict::kRejected;
    v.reason = std::make_shared<const std::string>(reason);
    return v;
  };
  QsoVerdict dupe;
  dupe.kind = QsoVerdict::kDupe;
  dupe.reportLineMissing = true;
  // Default-made verdicts count as counted. Reasons keep the order of their first appearance, B
  // before A, each with how often it occurs.
  const VerdictCounts counts =
      CountVerdicts({QsoVerdict(), rejected("B"), dupe, rejected("A"), rejected("B"), QsoVerdict()});
  EXPECT_EQ(counts.counted, 2u);
  EXPECT_EQ(counts.dupes, 1u);
  EXPECT_EQ(counts.rejected, 3u);
  EXPECT_EQ(counts.reportLinesMissing, 1u);
  const std::vector<std::pair<std::string, std::size_t>> reasons = {{"B", 2}, {"A", 1}};
  EXPECT_EQ(counts.reasons, reasons);
}

}  // namespace

}  // namespace sptdc::host
