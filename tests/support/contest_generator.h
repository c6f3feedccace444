// A whole contest made up for the cross-check's tests and benchmark, the
// same for the same plan on every platform: stations over the world with
// their locators and power categories, some check logs, QSOs at night by
// distance and hour logged by both sides a minute or two apart, and errors
// of every kind the check judges, injected with the truth of every QSO line
// kept: busted calls and locators, QSOs one side did not log, uniques, dupes,
// QSOs outside the period, logs past their 14 hours, wrong band or mode,
// invalid locators, clocks off by up to two hours, and stations that sent no
// log.
//
// The generator leaves out what the rules leave open, so each line's truth is
// the one verdict the rules give it: calls differ in two characters or more,
// and a miscopied call is one edit from its station's call only; no two
// QSOs of one pair of stations lie within 45 minutes; a QSO inside the period
// lies at least 20 minutes from its ends and one outside at least 30 minutes;
// errors go only into first QSOs of a pair, one per QSO; the locator of a
// station without a log is miscopied only where at least three other logs
// copied it right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/logs/contest_log.h"

namespace sptdc::testing {

struct ContestPlan {
  std::uint64_t seed = 1;
  std::size_t logs = 300;            // stations that send a log
  std::size_t qsoLinesPerLog = 200;  // about, on average
  double noLogStations = 0.4;        // stations that send no log, per log
  // Shares of first QSOs of a pair that get each error (one side's line).
  double bustedCalls = 0.015;
  double bustedGrids = 0.015;
  double notInLog = 0.02;
  double invalidGrids = 0.007;
  double wrongBand = 0.005;
  double wrongMode = 0.005;
  double uniques = 0.012;  // QSOs with a station that no one else works, which sends no log
  double repeats = 0.01;   // QSOs worked again later: dupes
  // Shares of logs.
  double outOfPeriodLogs = 0.05;  // with a few QSOs before or after the period
  double longDayLogs = 0.03;      // on the air more than 14 hours
  double clockOffLogs = 0.02;     // clock off by 15 to 110 minutes
  double checkLogs = 0.02;
};

// What the rules make of one QSO line: the results' verdict word, and the
// correct call or locator of a busted-call or busted-grid.
struct QsoTruth {
  std::string verdict;
  std::string correct;
};

struct GeneratedContest {
  CivilDate startDate;  // the period starts at 15:00 UTC of this day
  std::vector<host::ContestLog> logs;
  std::vector<std::vector<QsoTruth>> truth;  // per log, per QSO in the log's order
  std::vector<int> clockOffsetMinutes;       // per log: positive when its times are late
  std::vector<std::string> power;            // per log: the power it is scored with (HIGH, LOW, QRP)
};

GeneratedContest GenerateContest(const ContestPlan& plan);

// The log as a Cabrillo 3.0 file, whose QSO lines stand on the lines the log
// gives them (LogQso::line).
std::string CabrilloText(const host::ContestLog& log);

}  // namespace sptdc::testing
