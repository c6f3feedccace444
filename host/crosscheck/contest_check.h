// contest_check.h - the sponsor's check of a whole contest: every log's QSOs
// judged against all the other logs, and each log scored, as the contest's
// rules score it. Pure: logs and options in, verdicts and scores out.
//
// How it decides, in order:
//  - the logs to check: a log without an own call is refused; of two logs with
//    the same own call the one with more QSO lines is kept (equal: the one
//    given later, as a resubmitted log replaces the first), the other refused;
//  - each log's clock offset (clock_offsets.h), its times corrected;
//  - the period: the given start, else 15:00 UTC of the day whose 24 hours
//    from 15:00 hold the most QSO lines; a QSO is inside when
//    start <= time < start + 24 h;
//  - the verdicts a log earns alone (not-160m, not-cw, invalid-grid,
//    out-of-period, dupe, over-14h), then the cross-check of the rest against
//    the other logs (ok, busted-grid, busted-call, nil, unique, unverified);
//  - points, the penalty, the final score and the ranks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/crosscheck/entrant.h"
#include "host/crosscheck/verdict.h"
#include "host/logs/contest_log.h"

namespace sptdc::host::crosscheck {

struct CheckOptions {
  std::optional<std::int64_t> start;  // the period's start (contest_time.h); none: chosen from the logs
  int windowMinutes = 10;  // how far apart two logs' times of one QSO may be, after clock corrections
  int penalty = 0;         // times a penalised QSO's base points taken off the total
};

// A QSO line of another log.
struct QsoRef {
  std::uint32_t log = 0;  // index in the checked logs
  std::uint32_t qso = 0;  // index in that log's qsos
};

// One per QSO line, and so kept small: a contest has millions.
struct QsoCheck {
  Verdict verdict = Verdict::kOk;
  bool matched = false;
  std::uint8_t factor = 0;  // 1, 2 or 4 for scored verdicts; else 0
  std::int32_t km = -1;     // between the sent and received locators; -1 unless both have a distance
  std::int32_t basePoints =
      0;                    // the plug-in's points for the distance, for the cross-checked verdicts; else 0
  std::int32_t points = 0;  // basePoints x factor for scored verdicts; else 0
  QsoRef match;             // the other log's QSO, when matched
  std::int32_t timeDiffSeconds = 0;   // this QSO's time less the matched one's, after clock corrections
  std::array<char, 4> correctGrid{};  // busted-grid: the correct locator (see CorrectOf)
};

struct LogCheck {
  std::string refusedReason;       // not empty: the log was not checked, and nothing below is set but entrant
  std::int32_t sameCallKept = -1;  // refused for its own call: the input index of the log checked instead
  Entrant entrant;
  std::vector<QsoCheck> qsos;                         // one per QSO line, in the order of the log's qsos
  std::array<std::size_t, kVerdictCount> verdicts{};  // QSO lines per verdict
  std::int64_t basePoints = 0;                        // over the scored QSOs
  std::int64_t bonusPoints = 0;                       // points less base points over the scored QSOs
  std::int64_t penaltyPoints = 0;                     // penalty x base points over the penalised QSOs
  std::int64_t totalPoints = 0;                       // base + bonus - penalty
  std::int64_t finalScore = 0;                        // total x the power's multiplier, rounded half up
  int rank = 0;  // within its power and operator category, from 1; 0 for a check log (never ranked)
  std::int64_t operatingSeconds = 0;   // the whole operating time within the period
  int clockOffsetMinutes = 0;          // positive: the log's times were later than the others'
  std::size_t nilCaused = 0;           // other logs' QSOs judged nil against this log
  std::vector<QsoRef> bustedByOthers;  // other logs' busted-call QSOs whose correct call is this one
};

struct ContestCheck {
  std::int64_t start = 0;  // the period: start to start + 24 h
  int windowMinutes = 10;
  int penalty = 0;
  std::vector<LogCheck> logs;  // one per input log, in input order
};

ContestCheck CheckContest(const std::vector<ContestLog>& logs, const CheckOptions& options);

// The correct call of a busted-call QSO (the matched log's own call) or the
// correct locator of a busted-grid one; empty for the other verdicts.
std::string CorrectOf(const ContestCheck& check, const QsoCheck& qso);

// QSO lines of the log with the verdict.
std::size_t CountOf(const LogCheck& log, Verdict verdict);
// ok + unique + unverified.
std::size_t ScoredQsos(const LogCheck& log);
// not-160m + not-cw + invalid-grid.
std::size_t InvalidQsos(const LogCheck& log);

// What the logs the check kept hold together; the logs it refused apart.
struct CheckTotals {
  std::size_t logs = 0;  // check logs included
  std::size_t checkLogs = 0;
  std::size_t refused = 0;  // by the check: no own call, or another log of the same call
  std::size_t lines = 0;    // QSO lines
  std::array<std::size_t, kVerdictCount> verdicts{};
};
CheckTotals TotalsOf(const ContestCheck& check);

}  // namespace sptdc::host::crosscheck
