// The rules of the contest check, each on a few hand-made logs.
#include "host/crosscheck/contest_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "log_builder.h"
#include "util/format.h"

namespace sptdc::host::crosscheck {

namespace {

using Words = std::vector<std::string>;

// FN42 to JO51 is 5973 km, 12 points; FN42 to IO91 5200 km, 11; FN42 to
// PM95 10834 km, 22; FN42 to FN43 111 km, 1.
LogBuilder A() { return LogBuilder("K1AA", "FN42"); }
LogBuilder B() { return LogBuilder("DL1BB", "JO51"); }
LogBuilder C() { return LogBuilder("G3CC", "IO91"); }

TEST(CrossCheckTest, MatchedQsoIsOkOnBothSides) {
  const std::vector<ContestLog> logs = {A().Qso(2100, "DL1BB", "JO51").Build(),
                                        B().Qso(2102, "K1AA", "fn42ab").Build()};
  const ContestCheck check = CheckNight(logs);
  const QsoCheck& mine = Judged(check, logs, 0, 1);
  EXPECT_EQ(mine.verdict, Verdict::kOk);
  EXPECT_EQ(mine.km, 5973);
  EXPECT_EQ(mine.basePoints, 12);
  EXPECT_EQ(mine.factor, 1);
  EXPECT_EQ(mine.points, 12);
  ASSERT_TRUE(mine.matched);
  EXPECT_EQ(mine.match.log, 1u);
  EXPECT_EQ(mine.timeDiffSeconds, -120);
  // The 6-character locator in lower case is the square FN42.
  EXPECT_EQ(Judged(check, logs, 1, 1).verdict, Verdict::kOk);
  EXPECT_EQ(Judged(check, logs, 1, 1).timeDiffSeconds, 120);
  EXPECT_EQ(check.logs[0].totalPoints, 12);
  EXPECT_EQ(check.logs[0].finalScore, 12);
}

// The verdicts a log earns alone, the first that applies. The calls have no
// log of their own and no one else worked them, so what passes is unique.
TEST(CrossCheckTest, VerdictsOfTheLogAloneInTheirOrder) {
  const struct {
    const char* name;
    std::function<LogBuilder()> log;
    Words verdicts;
  } cases[] = {
      {"band by frequency, both ends in",
       [] {
         return A()
             .Qso(2100, "W1A", "FN31")
             .Khz(1799)
             .Qso(2101, "W1B", "FN31")
             .Khz(1800)
             .Qso(2102, "W1C", "FN31")
             .Khz(2000)
             .Qso(2103, "W1D", "FN31")
             .Khz(2001)
             .Qso(2104, "W1E", "FN31")
             .Khz(3525)
             .Mode("PH");
       },
       {"not-160m", "unique", "unique", "not-160m", "not-160m"}},
      {"mode, before the locator",
       [] { return A().Qso(2100, "W1A", "FN31").Mode("PH").Qso(2101, "W1B", "ZZ12").Mode("RY"); },
       {"not-cw", "not-cw"}},
      {"locators the plug-in does not accept; a subsquare is cut to its square",
       [] {
         return A()
             .Qso(2100, "W1A", "ZZ12")
             .Qso(2101, "W1B", "")
             .Qso(2102, "W1C", "FN4")
             .Qso(2103, "W1D", "FN31Q")
             .Qso(2104, "W1E", "fn31")
             .Qso(2105, "W1F", "FN31QX");
       },
       {"invalid-grid", "invalid-grid", "invalid-grid", "invalid-grid", "unique", "unique"}},
      {"period: start included, end not, no time outside",
       [] {
         return A()
             .Qso(1459, "W1A", "FN31")
             .Date(28)
             .Qso(1500, "W1B", "FN31")
             .Qso(1459, "W1C", "FN31")
             .Qso(1500, "W1D", "FN31")
             .Date(29)
             .Qso(2100, "W1E", "FN31")
             .NoTime();
       },
       {"out-of-period", "unique", "unique", "out-of-period", "out-of-period"}},
      {"dupe: only an earlier QSO that passed the rules above counts",
       [] {
         return A()
             .Qso(2100, "W1A", "FN31")
             .Qso(2200, "W1A", "FN31")
             .Qso(2101, "W1B", "ZZ12")
             .Qso(2201, "W1B", "FN31")
             .Qso(1400, "W1C", "FN31")
             .Date(28)
             .Qso(2202, "W1C", "FN31")
             .Qso(2203, "W1A", "FN31")
             .Khz(3525);
       },
       {"unique", "dupe", "invalid-grid", "unique", "out-of-period", "unique", "not-160m"}},
  };
  for (const auto& c : cases) {
    const std::vector<ContestLog> logs = {c.log().Build()};
    EXPECT_EQ(Verdicts(CheckNight(logs), logs, 0), c.verdicts) << c.name;
  }
}

// Operating time walks every line inside the period: gaps under 30 minutes
// count, 30 or more do not; past 840 minutes QSOs are over-14h, but a dupe
// stays a dupe.
TEST(CrossCheckTest, OverFourteenHours) {
  LogBuilder log = A();
  int call = 0;
  // 24 QSOs 20 minutes apart from 1500: 460 minutes.
  for (int minute = 0; minute <= 460; minute += 20) {
    log.Qso((15 + minute / 60) * 100 + minute % 60, Format("W%dAA", call++), "FN31");
  }
  // 30 minutes off, then 31 QSOs 20 minutes apart from 2310: the 21st (0550)
  // is at 460 + 400 = 860 minutes.
  for (int k = 0; k < 31; ++k) {
    const int clock = (23 * 60 + 10 + k * 20) % 1440;
    log.Qso(clock / 60 * 100 + clock % 60, Format("W%dAA", call++), "FN31");
  }
  log.Qso(1000, "W0AA", "FN31");  // 50 minutes after the last: off time
  const std::vector<ContestLog> logs = {log.Build()};
  const ContestCheck check = CheckNight(logs);
  Words expected(44, "unique");
  expected.insert(expected.end(), 11, "over-14h");
  expected.push_back("dupe");
  EXPECT_EQ(Verdicts(check, logs, 0), expected);
  EXPECT_EQ(check.logs[0].operatingSeconds, (460 + 600) * 60);
}

TEST(CrossCheckTest, NilUniqueAndUnverified) {
  const std::vector<ContestLog> logs = {
      A().Qso(2100, "DL1BB", "JO51").Qso(2110, "JA1ZZ", "PM95").Qso(2120, "JA2YY", "PM95").Build(),
      B().Qso(2300, "G3CC", "IO91").Build(),
      C().Qso(2200, "JA2YY", "PM95").Qso(2301, "DL1BB", "JO51").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  EXPECT_EQ(Verdicts(check, logs, 0), (Words{"nil", "unique", "unverified"}));
  EXPECT_EQ(Verdicts(check, logs, 2), (Words{"unverified", "ok"}));
  EXPECT_EQ(check.logs[1].nilCaused, 1u);
  // No credit is removed only because a call is unique or unverified.
  EXPECT_EQ(Judged(check, logs, 0, 2).points, 22);
  EXPECT_EQ(Judged(check, logs, 0, 3).points, 22);
  EXPECT_EQ(check.logs[0].totalPoints, 44);
}

// The one who copied the call wrong loses the QSO, not the other, for every
// kind of miscopy; a call two edits away is just another station.
TEST(CrossCheckTest, BustedCallIsLostByTheCopier) {
  for (const char* copied : {"DL1BC", "LD1BB", "DL1BBB", "DL1B"}) {
    const std::vector<ContestLog> logs = {A().Qso(2100, copied, "JO51").Build(),
                                          B().Qso(2103, "K1AA", "FN42").Build()};
    const ContestCheck check = CheckNight(logs, /*penalty=*/1);
    const QsoCheck& mine = Judged(check, logs, 0, 1);
    EXPECT_EQ(mine.verdict, Verdict::kBustedCall) << copied;
    EXPECT_EQ(CorrectOf(check, mine), "DL1BB") << copied;
    EXPECT_EQ(check.logs[0].penaltyPoints, 12) << copied;
    EXPECT_EQ(check.logs[0].totalPoints, -12) << copied;
    EXPECT_EQ(Judged(check, logs, 1, 1).verdict, Verdict::kOk) << copied;
    ASSERT_EQ(check.logs[1].bustedByOthers.size(), 1u) << copied;
    EXPECT_EQ(check.logs[1].bustedByOthers[0].log, 0u) << copied;
  }
  // The other way round: B copied K1AA wrong; A's QSO counts.
  const std::vector<ContestLog> logs = {A().Qso(2100, "DL1BB", "JO51").Build(),
                                        B().Qso(2100, "K1AB", "FN42").Build()};
  const ContestCheck check = CheckNight(logs);
  EXPECT_EQ(Judged(check, logs, 0, 1).verdict, Verdict::kOk);
  EXPECT_EQ(Judged(check, logs, 1, 1).verdict, Verdict::kBustedCall);
  EXPECT_EQ(CorrectOf(check, Judged(check, logs, 1, 1)), "K1AA");
  EXPECT_EQ(check.logs[0].nilCaused, 0u);

  const std::vector<ContestLog> far = {A().Qso(2100, "DL2BC", "JO51").Build(),
                                       B().Qso(2100, "K1AA", "FN42").Build()};
  const ContestCheck farCheck = CheckNight(far);
  EXPECT_EQ(Judged(farCheck, far, 0, 1).verdict, Verdict::kUnique);
  EXPECT_EQ(Judged(farCheck, far, 1, 1).verdict, Verdict::kNil);
}

TEST(CrossCheckTest, BustedGridAgainstWhatTheOtherLogSent) {
  const std::vector<ContestLog> logs = {A().Qso(2100, "DL1BB", "JO52").Build(),
                                        B().Qso(2100, "K1AA", "FN42").Sent("jo51").Build()};
  const ContestCheck check = CheckNight(logs, /*penalty=*/2);
  const QsoCheck& mine = Judged(check, logs, 0, 1);
  EXPECT_EQ(mine.verdict, Verdict::kBustedGrid);
  EXPECT_EQ(CorrectOf(check, mine), "JO51");
  EXPECT_EQ(mine.points, 0);
  EXPECT_EQ(check.logs[0].penaltyPoints, 2 * 12);
  EXPECT_EQ(Judged(check, logs, 1, 1).verdict, Verdict::kOk);
}

// Each QSO matches at most one, the nearest in time first: two QSOs each
// way pair up by time, not crosswise; a QSO logged twice by one side only
// matches once.
TEST(CrossCheckTest, RepeatedQsosMatchOneToOneNearestFirst) {
  const std::vector<ContestLog> logs = {
      A().Qso(2100, "DL1BB", "JO51")
          .Qso(2108, "DL1BB", "JO51")
          .Qso(2200, "G3CC", "IO91")
          .Qso(2206, "G3CC", "IO91")
          .Build(),
      B().Qso(2101, "K1AA", "FN42").Qso(2107, "K1AA", "FN42").Build(),
      C().Qso(2201, "K1AA", "FN42").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  EXPECT_EQ(Verdicts(check, logs, 0), (Words{"ok", "dupe", "ok", "dupe"}));
  EXPECT_EQ(Verdicts(check, logs, 1), (Words{"ok", "dupe"}));
  EXPECT_EQ(Judged(check, logs, 0, 1).timeDiffSeconds, -60);
  EXPECT_EQ(Judged(check, logs, 0, 2).timeDiffSeconds, 60);
  EXPECT_TRUE(Judged(check, logs, 0, 3).matched);
  EXPECT_FALSE(Judged(check, logs, 0, 4).matched);
}

// A station without a log: its locator is judged only where at least three
// other logs all copied one locator.
TEST(CrossCheckTest, ThreeCopiesDecideTheLocatorOfAStationWithoutLog) {
  for (int agreeing : {2, 3}) {
    std::vector<ContestLog> logs = {A().Qso(2100, "JA1ZZ", "PM96").Build()};
    const char* const others[] = {"G3CC", "OH2DD", "W2EE"};
    for (int k = 0; k < agreeing; ++k) {
      logs.push_back(LogBuilder(others[k], "IO91").Qso(2110, "JA1ZZ", "PM95").Build());
    }
    const ContestCheck check = CheckNight(logs);
    const QsoCheck& odd = Judged(check, logs, 0, 1);
    if (agreeing == 3) {
      EXPECT_EQ(odd.verdict, Verdict::kBustedGrid);
      EXPECT_EQ(CorrectOf(check, odd), "PM95");
    } else {
      EXPECT_EQ(odd.verdict, Verdict::kUnverified);
    }
    EXPECT_EQ(Judged(check, logs, 1, 1).verdict, Verdict::kUnverified) << agreeing;
  }
}

// Points x2 with a LOW station and x4 with a QRP one, only when its log was
// received (a check log with its declared power counts); LOW and QRP totals
// are then multiplied by 1.5 and 3.
TEST(CrossCheckTest, BonusOnlyForReceivedLowAndQrpLogs) {
  const std::vector<ContestLog> logs = {
      A().Qso(2100, "DL1BB", "JO51")
          .Qso(2110, "G3CC", "IO91")
          .Qso(2120, "OH2DD", "KP20")
          .Qso(2130, "JA1ZZ", "PM95")
          .Qso(2140, "W2EE", "FN43")
          .Build(),
      B().Power("LOW").Qso(2100, "K1AA", "FN42").Build(),
      C().Power("QRP").Qso(2110, "K1AA", "FN42").Build(),
      LogBuilder("OH2DD", "KP20")
          .Power("LOW")
          .Tag("CATEGORY-OPERATOR", "CHECKLOG")
          .Qso(2120, "K1AA", "FN42")
          .Build(),
      LogBuilder("W2EE", "FN43").Power("MEDIUM").Qso(2140, "K1AA", "FN42").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  std::vector<int> factors;
  for (std::size_t n = 1; n <= 5; ++n) factors.push_back(Judged(check, logs, 0, n).factor);
  EXPECT_EQ(factors, (std::vector<int>{2, 4, 2, 1, 1}));
  EXPECT_EQ(check.logs[0].basePoints, 12 + 11 + 13 + 22 + 1);
  EXPECT_EQ(check.logs[0].bonusPoints, 12 + 3 * 11 + 13);
  // B: 12 points x 1.5; C: 11 x 3; W2EE is scored as HIGH, and says so.
  EXPECT_EQ(check.logs[1].finalScore, 18);
  EXPECT_EQ(check.logs[2].finalScore, 33);
  EXPECT_TRUE(check.logs[4].entrant.powerAssumed);
  EXPECT_EQ(check.logs[4].entrant.power, Power::kHigh);
}

TEST(CrossCheckTest, FinalScoreRoundsHalfUp) {
  const struct {
    std::int64_t total;
    Power power;
    std::int64_t final;
  } cases[] = {{3, Power::kLow, 5},  {4, Power::kLow, 6},  {-3, Power::kLow, -4}, {-1, Power::kLow, -1},
               {7, Power::kQrp, 21}, {7, Power::kHigh, 7}, {0, Power::kLow, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(FinalScore(c.total, c.power), c.final) << c.total << " " << PowerName(c.power);
  }
  // Three 1-point QSOs of a LOW log: 4.5 becomes 5.
  const std::vector<ContestLog> logs = {
      A().Power("LOW").Qso(2100, "W1A", "FN43").Qso(2101, "W1B", "FN41").Qso(2102, "W1C", "FN32").Build()};
  EXPECT_EQ(CheckNight(logs).logs[0].finalScore, 5);
}

// A log whose clock ran 40 minutes late (or early) is matched after the
// offset is taken off, and the offset is reported.
TEST(CrossCheckTest, ClockFortyMinutesOff) {
  for (int off : {40, -40}) {
    const std::vector<ContestLog> logs = {
        A().Qso(2100, "DL1BB", "JO51")
            .Qso(2130, "G3CC", "IO91")
            .Qso(2200, "OH2DD", "KP20")
            .ClockOff(off)
            .Build(),
        B().Qso(2101, "K1AA", "FN42").Build(),
        C().Qso(2130, "K1AA", "FN42").Build(),
        LogBuilder("OH2DD", "KP20").Qso(2159, "K1AA", "FN42").Build(),
    };
    const ContestCheck check = CheckNight(logs);
    EXPECT_EQ(check.logs[0].clockOffsetMinutes, off);
    for (std::size_t log = 1; log < logs.size(); ++log) {
      EXPECT_EQ(check.logs[log].clockOffsetMinutes, 0) << off;
    }
    EXPECT_EQ(Verdicts(check, logs, 0), (Words{"ok", "ok", "ok"})) << off;
    EXPECT_EQ(Judged(check, logs, 0, 1).timeDiffSeconds, -60) << off;
  }
}

// A check log is matched against and counts as received, but is never
// ranked.
TEST(CrossCheckTest, CheckLogIsUsedButNotRanked) {
  const std::vector<ContestLog> logs = {
      A().Qso(2100, "DL1BB", "JO51").Build(),
      B().Tag("CATEGORY-OPERATOR", "checklog").Qso(2100, "K1AA", "FN42").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  EXPECT_EQ(Judged(check, logs, 0, 1).verdict, Verdict::kOk);
  EXPECT_TRUE(check.logs[1].entrant.checkLog);
  EXPECT_EQ(check.logs[1].rank, 0);
  EXPECT_EQ(check.logs[0].rank, 1);
}

TEST(CrossCheckTest, RanksWithinPowerAndOperatorCategory) {
  const std::vector<ContestLog> logs = {
      LogBuilder("W1X", "FN42").Qso(2100, "W9A", "FN43").Build(),
      LogBuilder("W1Y", "FN42").Qso(2100, "W9B", "FN43").Qso(2101, "W9C", "FN43").Build(),
      LogBuilder("W1Z", "FN42").Qso(2100, "W9D", "FN43").Qso(2101, "W9E", "FN43").Build(),
      LogBuilder("W1M", "FN42").Tag("CATEGORY-OPERATOR", "MULTI-OP").Qso(2100, "W9F", "FN43").Build(),
      LogBuilder("W1L", "FN42").Power("LOW").Qso(2100, "W9G", "FN43").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  std::vector<int> ranks;
  for (const LogCheck& log : check.logs) ranks.push_back(log.rank);
  EXPECT_EQ(ranks, (std::vector<int>{3, 1, 1, 1, 1}));
}

// Of two logs with one own call the one with more QSO lines is checked (at
// equal counts the later one); a log without an own call is refused.
TEST(CrossCheckTest, OneLogPerOwnCall) {
  const std::vector<ContestLog> logs = {
      A().Qso(2100, "W1A", "FN43").Qso(2101, "W1B", "FN43").Build(),
      A().Qso(2100, "W1A", "FN43").Build(),
      LogBuilder("", "FN42").Qso(2100, "W1A", "FN43").Build(),
      B().Qso(2100, "W1A", "FN43").Build(),
      B().Qso(2100, "W1C", "FN43").Build(),
  };
  const ContestCheck check = CheckNight(logs);
  EXPECT_TRUE(check.logs[0].refusedReason.empty());
  EXPECT_EQ(check.logs[1].sameCallKept, 0);
  EXPECT_EQ(check.logs[1].refusedReason, "another log of K1AA is checked instead (2 QSO lines against 1)");
  EXPECT_EQ(check.logs[2].refusedReason.substr(0, 11), "no own call");
  EXPECT_EQ(check.logs[3].sameCallKept, 4);
  EXPECT_TRUE(check.logs[4].refusedReason.empty());
  // W1A was worked by K1AA and by refused logs only: still unique.
  EXPECT_EQ(Judged(check, logs, 0, 1).verdict, Verdict::kUnique);
  EXPECT_TRUE(check.logs[1].qsos.empty());
}

// Without a start the period is the 24 hours from 15:00 UTC of the day whose
// window holds the most QSO lines.
TEST(CrossCheckTest, DefaultPeriodFromTheBusiestDay) {
  const std::vector<ContestLog> logs = {
      A().Qso(1400, "W1A", "FN43").Date(28).Qso(1600, "W1B", "FN43").Qso(2100, "W1C", "FN43").Build(),
      B().Qso(1459, "W1D", "FN43").Qso(1501, "W1E", "FN43").Date(29).Build(),
  };
  const ContestCheck check = CheckContest(logs, CheckOptions());
  EXPECT_EQ(check.start, NightStart());
  EXPECT_EQ(Verdicts(check, logs, 0), (Words{"out-of-period", "unique", "unique"}));
  EXPECT_EQ(Verdicts(check, logs, 1), (Words{"unique", "out-of-period"}));
}

}  // namespace

}  // namespace sptdc::host::crosscheck
