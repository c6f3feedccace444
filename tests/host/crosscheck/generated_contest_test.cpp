// A generated contest checked whole: every QSO line's verdict and correction
// against the truth the generator kept, every log's clock offset, and the
// factor of every scored QSO. The agreement per verdict is printed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <unordered_map>

#include "host/crosscheck/contest_check.h"
#include "host/crosscheck/contest_time.h"
#include "support/contest_generator.h"

namespace sptdc::host::crosscheck {

namespace {

TEST(CrossCheckGeneratedTest, VerdictsAgreeWithTheTruth) {
  // The same checks run on two generated contests with different seeds.
  for (std::uint64_t seed : {1u, 2u}) {
    testing::ContestPlan plan;
    plan.seed = seed;
    const testing::GeneratedContest contest = testing::GenerateContest(plan);
    const ContestCheck check = CheckContest(contest.logs, CheckOptions());
    // The check's start must match 15:00 UTC on the generator's start date.
    EXPECT_EQ(check.start, DayNumber(contest.startDate) * kSecondsPerDay + 15 * 3600);

    std::unordered_map<std::string, std::size_t> logOfCall;
    // If a call owns two logs, the later index wins.
    for (std::size_t i = 0; i < contest.logs.size(); ++i) logOfCall[contest.logs[i].ownCall] = i;
    // Counts are keyed by the truth's verdict word, so every miss is charged to the verdict the
    // line should have had.
    std::map<std::string, std::pair<std::size_t, std::size_t>> agreement;  // truth: lines, agreeing
    // This is reset for each seed, so at most 20 disagreements per seed are spelled out.
    std::size_t shown = 0;
    for (std::size_t log = 0; log < contest.logs.size(); ++log) {
      // A refused log would have no judged QSOs to compare, so the test stops here.
      ASSERT_TRUE(check.logs[log].refusedReason.empty());
      EXPECT_EQ(check.logs[log].clockOffsetMinutes, contest.clockOffsetMinutes[log])
          << contest.logs[log].ownCall;
      for (std::size_t q = 0; q < contest.logs[log].qsos.size(); ++q) {
        const testing::QsoTruth& truth = contest.truth[log][q];
        const QsoCheck& judged = check.logs[log].qsos[q];
        // A line agrees only when both the verdict word and the correction match the generator's
        // truth.
        const bool agrees =
            truth.verdict == VerdictName(judged.verdict) && truth.correct == CorrectOf(check, judged);
        ++agreement[truth.verdict].first;
        if (agrees) ++agreement[truth.verdict].second;
        if (!agrees && shown++ < 20) {
          const LogQso& qso = contest.logs[log].qsos[q];
          ADD_FAILURE() << "seed " << seed << ": " << contest.logs[log].ownCall << " line " << qso.line << " "
                        << qso.call() << ": truth " << truth.verdict << " " << truth.correct << ", judged "
                        << VerdictName(judged.verdict) << " " << CorrectOf(check, judged);
        }
        // Only scored QSOs carry a factor. A worked call that has no log gives 1, a LOW log gives
        // 2, a QRP log gives 4, and any other power gives 1.
        if (IsScored(judged.verdict)) {
          const auto worked = logOfCall.find(std::string(contest.logs[log].qsos[q].call()));
          const int factor = worked == logOfCall.end()                ? 1
                             : contest.power[worked->second] == "LOW" ? 2
                             : contest.power[worked->second] == "QRP" ? 4
                                                                      : 1;
          EXPECT_EQ(judged.factor, factor);
        }
      }
    }
    std::printf("seed %llu, %zu logs: truth verdict, QSO lines, agreeing\n",
                static_cast<unsigned long long>(seed), contest.logs.size());
    for (std::size_t v = 0; v < kVerdictCount; ++v) {
      const char* name = VerdictName(static_cast<Verdict>(v));
      // operator[] also makes an empty entry for a verdict that never occurred, and that entry
      // fails the check below.
      const auto& counts = agreement[name];
      std::printf("  %-14s %7zu %7zu\n", name, counts.first, counts.second);
      // The generated contest holds every verdict.
      EXPECT_GT(counts.first, 0u) << name;
    }
  }
}

// The Cabrillo file of a generated log puts each QSO on the line the log
// gives it, with the log's fields in the Cabrillo columns.
TEST(CrossCheckGeneratedTest, CabrilloTextPutsEachQsoOnItsLine) {
  testing::ContestPlan plan;
  // Twenty logs keep this test small. The plan's seed is left as it is.
  plan.logs = 20;
  const testing::GeneratedContest contest = testing::GenerateContest(plan);
  for (const ContestLog& log : contest.logs) {
    const std::string text = testing::CabrilloText(log);
    std::vector<std::string> lines;
    // Each CR LF ends one line, and any trailing text without one is dropped.
    for (std::size_t from = 0, end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2) {
      lines.push_back(text.substr(from, end - from));
    }
    // The header entries start with START-OF-LOG, then come the QSO lines, then END-OF-LOG, so the
    // total is one more than header plus QSOs.
    ASSERT_EQ(lines.size(), log.header.size() + log.qsos.size() + 1);
    EXPECT_EQ(lines.front(), "START-OF-LOG: 3.0");
    EXPECT_EQ(lines.back(), "END-OF-LOG:");
    for (const LogQso& qso : log.qsos) {
      const std::int64_t second = ContestSecond(qso.time);
      std::vector<std::string> fields;
      // qso.line counts from 1, so it needs the -1 to index lines.
      std::istringstream words(lines[qso.line - 1]);
      for (std::string word; words >> word;) fields.push_back(word);
      // The frequency is written in kHz by integer division. Both RSTs are 599, and the time goes
      // through ContestSecond to reach DateText and TimeText.
      EXPECT_EQ(fields,
                (std::vector<std::string>{
                    "QSO:", std::to_string(qso.frequencyHz / 1000), std::string(qso.mode()), DateText(second),
                    TimeText(second), log.ownCall, "599", std::string(qso.sentExchange()),
                    std::string(qso.call()), "599", std::string(qso.receivedExchange())}))
          << lines[qso.line - 1];
    }
  }
}

}  // namespace

}  // namespace sptdc::host::crosscheck
