// crosscheck as a whole run: a generated contest written as Cabrillo files,
// with a file that is no log among them, checked by the built program and
// held to the generator's truth.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "host_process.h"
#include "support/contest_generator.h"
#include "support/temp_dir.h"

namespace sptdc::testing {

namespace {

// The values of one column of a CSV file whose fields hold no comma or quote.
std::vector<std::string> Column(const std::string& csv, const std::string& name) {
  // The header is read first and the column is found by name. A trailing carriage return is cut
  // from every line before it is split, so the values of CRLF files carry no '\r'.
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  std::vector<std::string> head;
  std::istringstream headIn(line.substr(0, line.find('\r')));
  for (std::string field; std::getline(headIn, field, ',');) head.push_back(field);
  // If no header field equals name, at becomes the header's size.
  const std::size_t at = std::find(head.begin(), head.end(), name) - head.begin();
  std::vector<std::string> values;
  while (std::getline(in, line)) {
    std::istringstream row(line.substr(0, line.find('\r')));
    std::string field;
    // The loop body is empty on purpose: reading at + 1 fields leaves field holding the value of
    // column at. For the header "call,verdict" and the row "K1AA,ok", at is 1 and the value is
    // "ok". One value is pushed for each data line, so the size equals the number of rows.
    for (std::size_t i = 0; i <= at && std::getline(row, field, ','); ++i) {
    }
    values.push_back(field);
  }
  return values;
}

// Sixty generated logs plus one text file: the host reads 61 files, checks 60 and refuses
// notes.txt. A refusal makes the run end with exit code 1.
TEST(CmdCrossCheckTest, AGeneratedContestFromItsFilesAgreesWithTheTruth) {
  ContestPlan plan;
  plan.logs = 60;
  plan.qsoLinesPerLog = 80;
  const GeneratedContest contest = GenerateContest(plan);
  const TempDir dir;
  const std::filesystem::path logs = dir.path() / "logs";
  std::filesystem::create_directory(logs);
  for (std::size_t i = 0; i < contest.logs.size(); ++i) {
    WriteFile(logs / ("log" + std::to_string(1000 + i) + ".cbr"), CabrilloText(contest.logs[i]));
  }
  WriteFile(logs / "notes.txt", "not a log\n");

  const HostResult run = RunHost(dir.path(), {"crosscheck", logs.string(), "-o", "out"});
  EXPECT_EQ(run.exitCode, 1) << "a file was refused\n" << run.err;
  EXPECT_NE(run.err.find("61 logs read, 60 checked, 1 refused"), std::string::npos) << run.err;
  EXPECT_NE(ReadFile(dir.path() / "out/refused.txt").find("notes.txt"), std::string::npos);
  // results.csv has exactly one row for each checked log.
  EXPECT_EQ(Column(ReadFile(dir.path() / "out/results.csv"), "call").size(), contest.logs.size());

  // The verdicts are compared as a count per verdict, so the order of the QSOs in qsos.csv does
  // not matter, only how many of each there are.
  std::map<std::string, std::size_t> expected;
  for (const auto& log : contest.truth) {
    for (const QsoTruth& qso : log) ++expected[qso.verdict];
  }
  std::map<std::string, std::size_t> written;
  for (const std::string& verdict : Column(ReadFile(dir.path() / "out/qsos.csv"), "verdict"))
    ++written[verdict];
  EXPECT_EQ(written, expected);
  // out/reports has exactly one entry for each checked log.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path() / "out/reports"),
                          std::filesystem::directory_iterator()),
            std::ptrdiff_t(contest.logs.size()));
}

// Each argument list here must be rejected as a usage fault with exit code 2: no -o, no log
// folder, --grid given to crosscheck, --window given to score, and a negative --penalty.
TEST(CmdCrossCheckTest, OptionsThatBelongElsewhereAreRefused) {
  const TempDir dir;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"crosscheck", "a.cbr"},
                                             {"crosscheck", "-o", "out"},
                                             {"crosscheck", "a.cbr", "-o", "out", "--grid", "FN42"},
                                             {"score", "a.cbr", "--window", "5"},
                                             {"crosscheck", "a.cbr", "-o", "out", "--penalty", "-1"}}) {
    const HostResult run = RunHost(dir.path(), args);
    EXPECT_EQ(run.exitCode, 2) << args[0] << " " << args[1] << ": " << run.err;
  }
}

}  // namespace

}  // namespace sptdc::testing
