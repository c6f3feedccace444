// The files of a contest check: the CSV columns users' scripts read, the
// entrant's report, and report names that stay inside reports/ whatever the
// call.
#include "host/crosscheck/contest_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "host/crosscheck/crosscheck_run.h"
#include "host/crosscheck/results_site.h"
#include "host/crosscheck/safe_file_name.h"
#include "log_builder.h"
#include "support/temp_dir.h"

namespace sptdc::host::crosscheck {

namespace {

// The rows of a CSV text without quoted line ends; false when a row does
// not end in CR LF.
bool CsvLines(const std::string& csv, std::vector<std::string>* lines) {
  // Scans for each CR LF in turn and cuts the text before it as one row. For example, "a\r\nb\r\n"
  // gives "a" and "b", while "a\r\nb" pushes "a" and then fails on "b". A CR LF inside a quoted
  // field would split that field, so only the other tests use this helper.
  std::size_t from = 0;
  while (from < csv.size()) {
    const std::size_t end = csv.find("\r\n", from);
    if (end == std::string::npos) return false;
    lines->push_back(csv.substr(from, end - from));
    from = end + 2;
  }
  return true;
}

// K1AA copies DL1BB as DL1BC; DL1BB (LOW) logs K1AA right. G3CC (QRP,
// clock right) and a log of K1AA's that is refused for its call.
std::vector<ContestLog> SmallContest() {
  return {
      LogBuilder("K1AA", "FN42")
          .Tag("CLAIMED-SCORE", "99")
          .Qso(2100, "DL1BC", "JO51")
          .Qso(2200, "G3CC", "IO91")
          .Build(),
      LogBuilder("DL1BB", "JO51").Power("LOW").Qso(2101, "K1AA", "FN42").Build(),
      LogBuilder("G3CC", "IO91").Power("QRP").Tag("SOAPBOX", "Great night").Qso(2200, "K1AA", "FN41").Build(),
  };
}

TEST(CrossCheckOutputsTest, ResultsCsvColumnsAndRows) {
  const std::vector<ContestLog> logs = SmallContest();
  std::vector<std::string> lines;
  ASSERT_TRUE(CsvLines(ResultsCsv(CheckNight(logs)), &lines));
  // Rows come in the order of the logs, each ending in CR LF. In DL1BB's row, base 12 times
  // multiplier 1.5 gives final 18. claimed_score is K1AA's CLAIMED-SCORE tag and stays empty where
  // a log has none.
  const std::vector<std::string> expected = {
      "call,category_power,category_operator,check_log,rank,qsos_claimed,qsos_scored,dupes,nil,busted_call,"
      "busted_grid,unique,unverified,out_of_period,over_14h,invalid,base_points,bonus_points,penalty_points,"
      "total_points,multiplier,final_score,claimed_score,operating_minutes,clock_offset_min,nil_caused",
      // 2200 with G3CC: 11 points x 4 (QRP log received).
      "K1AA,HIGH,SINGLE-OP,no,1,2,1,0,0,1,0,0,0,0,0,0,11,33,0,44,1,44,99,0,0,0",
      "DL1BB,LOW,SINGLE-OP,no,1,1,1,0,0,0,0,0,0,0,0,0,12,0,0,12,1.5,18,,0,0,0",
      // G3CC copied FN41 for K1AA, which sent FN42.
      "G3CC,QRP,SINGLE-OP,no,1,1,0,0,0,0,1,0,0,0,0,0,0,0,0,0,3,0,,0,0,0",
  };
  // Comparing whole rows pins down the column order that users' scripts read, as well as every
  // value in them.
  EXPECT_EQ(lines, expected);
}

TEST(CrossCheckOutputsTest, QsoCsvNamesTheMatchAndTheCorrection) {
  const std::vector<ContestLog> logs = SmallContest();
  const ContestCheck check = CheckNight(logs);
  std::string csv = QsoCsv::Header();
  // AppendRows(0, ...) appends only log 0's rows (K1AA) after the header, which the caller puts
  // there first.
  QsoCsv(logs, check).AppendRows(0, &csv);
  std::vector<std::string> lines;
  ASSERT_TRUE(CsvLines(csv, &lines));
  // The busted-call row leaves factor empty and scores 0 points; it names DL1BB as both the
  // correct call and the matched log. Its time_diff of -1 is 2100 against DL1BB's 2101.
  const std::vector<std::string> expected = {
      "log,line,date,time,call,sent_grid,rcvd_grid,km,base_points,factor,points,verdict,correct,matched_log,"
      "matched_line,time_diff_min",
      "K1AA,5,2024-12-28,2100,DL1BC,FN42,JO51,5973,12,,0,busted-call,DL1BB,DL1BB,4,-1",
      "K1AA,6,2024-12-28,2200,G3CC,FN42,IO91,5200,11,4,44,ok,,G3CC,5,0",
  };
  EXPECT_EQ(lines, expected);
}

TEST(CrossCheckOutputsTest, CsvFieldsAreQuotedAsRfc4180Says) {
  // The call holds a quote and a comma, and the claimed score holds CR LF, so both fields must be
  // quoted.
  std::vector<ContestLog> logs = {LogBuilder("K1\"A,A", "FN42").Tag("CLAIMED-SCORE", "1\r\n2").Build()};
  const std::string csv = ResultsCsv(CheckNight(logs));
  // The quote inside the field is doubled, and the whole field is wrapped in quotes. It is
  // searched for after the header's CR LF, so it must be the first field of its row.
  EXPECT_NE(csv.find("\r\n\"K1\"\"A,A\",HIGH,"), std::string::npos) << csv;
  // The quoted CR LF stays raw inside its field, so CsvLines cannot be used on this text.
  EXPECT_NE(csv.find(",\"1\r\n2\","), std::string::npos) << csv;
}

TEST(CrossCheckOutputsTest, ReportTellsWhatHappenedToTheLog) {
  const std::vector<ContestLog> logs = SmallContest();
  const ContestCheck check = CheckNight(logs);
  // The last argument is the log's index in logs. Index 0, K1AA, lost the QSO it miscopied.
  const std::string copier = EntrantReport(logs, check, 0);
  EXPECT_NE(copier.find("Log check of K1AA\nContest period: 2024-12-28 1500 to 2024-12-29 1500 UTC\n"),
            std::string::npos)
      << copier;
  EXPECT_NE(
      copier.find("  line 5, 2024-12-28 2100, DL1BC: busted-call: the correct call is DL1BB (DL1BB's log, "
                  "line 4 at 2024-12-28 2101, logged K1AA)\n"),
      std::string::npos)
      << copier;
  EXPECT_NE(copier.find("Final score: 44 x 1 = 44\n"), std::string::npos) << copier;
  // DL1BB's report lists the QSO K1AA lost by miscopying DL1BB's call, while DL1BB's own QSO still
  // counts.
  const std::string copied = EntrantReport(logs, check, 1);
  EXPECT_NE(copied.find("Your call copied wrong by others: they lose the QSO, yours counts\n  K1AA's line 5, "
                        "2024-12-28 2100, DL1BC\n"),
            std::string::npos)
      << copied;
  // G3CC's report gives its busted grid together with the locator K1AA sent, and the soapbox text
  // taken from its SOAPBOX tag.
  const std::string grid = EntrantReport(logs, check, 2);
  EXPECT_NE(
      grid.find("busted-grid: you copied FN41; the correct locator is FN42, sent in K1AA's log, line 6"),
      std::string::npos)
      << grid;
  EXPECT_NE(grid.find("Soapbox\n  Great night\n"), std::string::npos) << grid;
}

TEST(CrossCheckOutputsTest, SafeFileNames) {
  const struct {
    std::string call;
    std::string name;
  } cases[] = {
      {"K1ABC", "K1ABC"},    {"K1ABC/P", "K1ABC_P"},
      {"../x", "___x"},      {"..\\..\\x", "______x"},
      {"CON", "_CON"},       {"com1", "_com1"},
      {"LPT9", "_LPT9"},     {"COM10", "COM10"},
      {"\x01\x7f\n", "___"}, {"", "_"},
      {"C:X", "C_X"},        {std::string(100, 'A'), std::string(64, 'A')},
      {"\xc3\xa9", "__"},
  };
  // Characters outside the allowed set become '_' one byte each, so two UTF-8 bytes give "__".
  // Device names such as CON, COM1 and LPT9 get a leading '_' whatever their case, but COM10 does
  // not. An empty call becomes "_", and long names are cut to 64 characters.
  for (const auto& c : cases) EXPECT_EQ(SafeFileName(c.call), c.name) << c.call;
  // Names that clash without regard to case take -2, -3 and so on in input order. "a_b" becomes -3
  // because "A/B" took A_B and "A_B" took A_B-2, which then pushes the literal "A_B-2" on to
  // "A_B-2-2". A lone "Index" still gets -2, keeping its page apart from index.html.
  EXPECT_EQ(ReportFileNames({"A/B", "A_B", "a_b", "A-B", "A_B-2", "Index"}),
            (std::vector<std::string>{"A_B.txt", "A_B-2.txt", "a_b-3.txt", "A-B.txt", "A_B-2-2.txt",
                                      "Index-2.txt"}));
  // Page names are the report names with .txt swapped for .html, so a report and its page keep the
  // same stem.
  EXPECT_EQ(PageFileNames({"A_B-2.txt", "Index-2.txt"}),
            (std::vector<std::string>{"A_B-2.html", "Index-2.html"}));
}

// The whole run: every file in the folder, a hostile call's report inside
// reports/, and the refused logs with their reasons.
TEST(CrossCheckOutputsTest, RunWritesTheFolderAndNothingElse) {
  testing::TempDir temp;
  std::vector<ContestLog> logs = SmallContest();
  // The hostile calls follow SmallContest's three logs. The QSO of "../x" with K1AA is absent from
  // K1AA's log, so it becomes the run's one nil.
  logs.push_back(LogBuilder("../x", "FN42").Qso(2100, "K1AA", "FN42").Build());
  logs.push_back(LogBuilder("CON", "FN42").Build());
  logs.push_back(LogBuilder("..\\..\\y", "FN42").Build());
  logs.push_back(LogBuilder("K1AA", "FN42").Build());  // fewer lines than the first K1AA
  std::vector<std::string> sources;
  // Source names follow log indices, so refused.txt can point to log6.cbr and log0.cbr.
  for (std::size_t i = 0; i < logs.size(); ++i) sources.push_back("log" + std::to_string(i) + ".cbr");
  // Neither out nor out/new exists yet, so the run has to create both folders.
  const std::filesystem::path dir = temp.path() / "out" / "new";
  CrossCheckCounts counts;
  std::string error;
  ASSERT_TRUE(RunCrossCheck(logs, sources, {{"broken.adi", "neither an ADIF nor a Cabrillo log"}},
                            CheckOptions(), dir, &counts, &error))
      << error;
  // 8 logs read are the 7 built logs plus broken.adi. The 2 refused are broken.adi and the second
  // K1AA. The 5 QSO lines are 2 from K1AA and 1 each from DL1BB, G3CC and ../x.
  EXPECT_EQ(counts.logsRead, 8u);
  EXPECT_EQ(counts.logsChecked, 6u);
  EXPECT_EQ(counts.logsRefused, 2u);
  EXPECT_EQ(counts.qsoLines, 5u);
  EXPECT_EQ(CountsText(counts),
            "8 logs read, 6 checked, 2 refused; 5 QSO lines: not-160m 0, not-cw 0, invalid-grid 0, "
            "out-of-period 0, dupe 0, over-14h 0, ok 2, busted-grid 1, busted-call 1, nil 1, unique 0, "
            "unverified 0");

  std::set<std::string> written;
  // Walking all of temp, not just dir, proves nothing was written outside the output folder.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.path())) {
    written.insert(entry.path().lexically_relative(temp.path()).generic_string());
  }
  // Calls appear upper-cased, so ../x becomes ___X.txt. The refused K1AA gets no report.
  EXPECT_EQ(written, (std::set<std::string>{"out",
                                            "out/new",
                                            "out/new/results.csv",
                                            "out/new/qsos.csv",
                                            "out/new/summary.txt",
                                            "out/new/refused.txt",
                                            "out/new/reports",
                                            "out/new/reports/K1AA.txt",
                                            "out/new/reports/DL1BB.txt",
                                            "out/new/reports/G3CC.txt",
                                            "out/new/reports/___X.txt",
                                            "out/new/reports/_CON.txt",
                                            "out/new/reports/______Y.txt",
                                            "out/new/index.html",
                                            "out/new/K1AA.html",
                                            "out/new/DL1BB.html",
                                            "out/new/G3CC.html",
                                            "out/new/___X.html",
                                            "out/new/_CON.html",
                                            "out/new/______Y.html"}));
  // Parse failures come before the duplicate-call refusal. The refusal gives both logs' QSO line
  // counts and the source that was kept.
  EXPECT_EQ(testing::ReadFile(dir / "refused.txt"),
            "broken.adi: neither an ADIF nor a Cabrillo log\n"
            "log6.cbr: another log of K1AA is checked instead (2 QSO lines against 0); checked: log0.cbr\n");
  // The report shows the call upper-cased but not made safe, while its file name is.
  EXPECT_NE(testing::ReadFile(dir / "reports" / "___X.txt").find("Log check of ../X\n"), std::string::npos);
  const std::string summary = testing::ReadFile(dir / "summary.txt");
  EXPECT_NE(summary.find("\nQRP SINGLE-OP\n"), std::string::npos) << summary;

  // The pages: each call linked to its page, escaped; the verdict counts;
  // the loss with the correct call, as in the report.
  const std::string index = testing::ReadFile(dir / "index.html");
  for (const char* link :
       {"<a href=\"K1AA.html\">K1AA</a>", "<a href=\"___X.html\">../X</a>",
        "<caption>QRP SINGLE-OP</caption>", "busted-call</th><td class=\"num\" data-label=\"QSOs\">1</td>"}) {
    EXPECT_NE(index.find(link), std::string::npos) << link << "\n" << index;
  }
  const std::string page = testing::ReadFile(dir / "K1AA.html");
  // The apostrophe is HTML-escaped as &#39; on the page, where the report has it plain.
  EXPECT_NE(page.find("the correct call is DL1BB (DL1BB&#39;s log, line 4 at 2024-12-28 2101, logged K1AA)"),
            std::string::npos)
      << page;
}

TEST(CrossCheckOutputsTest, RunSaysWhatCouldNotBeWritten) {
  testing::TempDir temp;
  testing::WriteFile(temp.path() / "taken", "a file where the folder should be");
  CrossCheckCounts counts;
  std::string error;
  // A plain file at the output path makes creating the folder fail. That failure gives false, and
  // the error names the path.
  EXPECT_FALSE(RunCrossCheck({}, {}, {}, CheckOptions(), temp.path() / "taken", &counts, &error));
  EXPECT_NE(error.find("taken"), std::string::npos) << error;
}

}  // namespace

}  // namespace sptdc::host::crosscheck
