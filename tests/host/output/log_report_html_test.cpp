/*
 * Checks how LogReportHtml lays out a report. The report's score text is split up: its first line
 * becomes a table caption, its tab-separated lines become a table, and lines of the form "name:
 * value" become terms. Each QSO row is shown with its verdict as class and words. A section lists
 * the QSOs longest first. A Note column appears only when some note is non-empty. All text from
 * the log, including calls, warnings and notes, is escaped.
 */
#include "host/output/log_report_html.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

// Every row shares the date, time, hour and exchanges, so the rows differ only in call, distance,
// points and verdict.
QsoRow Row(const char* call, double km, int points, QsoVerdict::Kind kind = QsoVerdict::kCounted) {
  QsoRow row;
  row.date = "2024-12-28";
  row.time = "2130";
  row.hour = 45654 * 24 + 21;
  row.call = call;
  row.sent = "FN42";
  row.received = "FN10";
  row.km = km;
  row.points = points;
  row.verdict.kind = kind;
  return row;
}

std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  // The search restarts one byte after each match, so matches that overlap are counted too.
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

LogReport Sample() {
  LogReport report;
  report.title = "SPTDC K1ZZT, 28.12.2024";
  report.logName = "k1zzt.adi";
  // The trailing blank after the contestant's call is trimmed in the term that is produced.
  report.scoreText =
      "SPTDC TEST Contest 28.12.2024\n\tContestant: K1ZZT \nBand\tQSOs\tPoints\n160m\t 2\t  9\n80m\t 0\t  0\n"
      "Total\t 2\t  9\n\nHourly (10min) QSO rate:    2 (0) QSOs/hour\n\nLast QSO: 7 points\n";
  // The third row repeats the first call as a dupe with 0 points.
  report.rows = {Row("N3YHH", 547, 2), Row("VE6QFP", 3302, 7), Row("N3YHH", 547, 0, QsoVerdict::kDupe)};
  report.generator = "sptdc-host 1.0.0";
  return report;
}

TEST(LogReportHtmlTest, TheScoreTextBecomesATableAndTerms) {
  const std::string page = LogReportHtml(Sample());
  EXPECT_NE(page.find("<caption>SPTDC TEST Contest 28.12.2024</caption>"), std::string::npos);
  EXPECT_NE(page.find("<th scope=\"col\" class=\"num\">Points</th>"), std::string::npos);
  EXPECT_NE(
      page.find(
          "<tr class=\"total\" data-kind=\"total\"><th scope=\"row\" data-label=\"Band\">Total</th>"
          "<td class=\"num\" data-label=\"QSOs\">2</td><td class=\"num\" data-label=\"Points\">9</td></tr>"),
      std::string::npos);
  EXPECT_NE(page.find("<dt>Contestant</dt><dd>K1ZZT</dd>"), std::string::npos);
  EXPECT_NE(page.find("<dt>Last QSO</dt><dd>7 points</dd>"), std::string::npos);
}

TEST(LogReportHtmlTest, EveryQsoWithItsVerdictInWordsAndTheLongestFirst) {
  const std::string page = LogReportHtml(Sample());
  EXPECT_EQ(Count(page, "<tr class=\"counted\" data-kind=\"counted\">"), 2u);
  EXPECT_EQ(Count(page, "<tr class=\"dupe\" data-kind=\"dupe\">"), 2u);  // the QSO and the verdicts' dupe row
  EXPECT_NE(page.find("<td data-label=\"Verdict\">dupe</td>"), std::string::npos);
  const std::size_t longest = page.find("<section id=\"longest\">");
  ASSERT_NE(longest, std::string::npos);
  // The 3302 km row must come before the 547 km row in the longest section.
  EXPECT_LT(page.find("VE6QFP", longest), page.find("N3YHH", longest));
  // Without notes there is no Note column.
  EXPECT_EQ(page.find(">Note</th>"), std::string::npos);
  // "None." stands in for a list that has no entries.
  EXPECT_NE(page.find("<p>None.</p>"), std::string::npos);
}

TEST(LogReportHtmlTest, ClaimedScoreWarningsAndNotesAreShownEscaped) {
  LogReport report = Sample();
  report.rows[0].call = "<script>alert(1)</script>";
  report.claimedScore = "Claimed: 9 points x 2 (QRP) = 18";
  report.warnings = {"QSO 3 lies outside the contest period", "<b>hostile</b>"};
  // The first note is empty and the third row has none at all. The one non-empty note is enough to
  // bring in the Note column.
  report.notes = {"", "past 14 hours of operating"};
  report.mapError = "no counted QSO with a sent locator";
  const std::string page = LogReportHtml(report);
  // The raw tag must not appear anywhere; only its escaped form may.
  EXPECT_EQ(page.find("<script>alert"), std::string::npos);
  EXPECT_NE(page.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"claimed\">Claimed: 9 points x 2 (QRP) = 18</p>"), std::string::npos);
  EXPECT_NE(page.find("<li>QSO 3 lies outside the contest period</li>\n<li>&lt;b&gt;hostile&lt;/b&gt;</li>"),
            std::string::npos);
  EXPECT_NE(page.find("<th scope=\"col\">Note</th>"), std::string::npos);
  EXPECT_NE(page.find("<td data-label=\"Note\">past 14 hours of operating</td>"), std::string::npos);
  // The third row has no note of its own: an empty cell, not a missing one.
  EXPECT_EQ(Count(page, "<td data-label=\"Note\">"), 3u);
  // The map error is put into a sentence and ends with a full stop.
  EXPECT_NE(page.find("<p>No map: no counted QSO with a sent locator.</p>"), std::string::npos);
}

}  // namespace

}  // namespace sptdc::host
