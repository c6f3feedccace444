// check_steps.h - the steps of CheckContest, in the order it takes them; each
// works on the lines of the checked logs and writes what it decides into the
// logs' results.
#pragma once

#include <cstdint>
#include <vector>

#include "host/crosscheck/check_lines.h"
#include "host/crosscheck/contest_check.h"

namespace sptdc::host::crosscheck {

// Refuses the logs without an own call, and of the logs that share one own
// call all but the one with the most QSO lines (equal counts: the one given
// last). Sets refusedReason and sameCallKept.
void SelectLogs(const std::vector<ContestLog>& logs, std::vector<LogCheck>* checks);

// The lines of the logs that are not refused, with their raw times.
CheckLines LinesOf(const std::vector<ContestLog>& logs, const std::vector<LogCheck>& checks);

// Each checked log's clock offset in whole minutes (see clock_offsets.cpp);
// 0 for refused logs.
std::vector<int> EstimateClockOffsets(const CheckLines& lines, const PairIndex& index, int windowMinutes);

// 15:00 UTC of the day whose 24 hours from 15:00 hold the most timed lines
// (the earliest of equal days).
std::int64_t BusiestDayStart(const std::vector<Line>& lines);

// The verdicts a log earns alone, in their order: not-160m, not-cw,
// invalid-grid, out-of-period, dupe, over-14h; marks those lines refused and
// sets each log's operating time. Needs inPeriod.
void JudgeLogsAlone(CheckLines* lines, std::vector<LogCheck>* checks);

// Pairs the QSOs of two logs that name each other's own call exactly, one to
// one, the nearest in time first, within the window.
void MatchQsos(const PairIndex& index, int windowMinutes, CheckLines* lines);

// Pairs a QSO left unmatched whose call is one edit from another log's own
// call with an unmatched QSO of that log with the copier's call, when the
// copied call's own log (if any) holds no QSO with the copier near that time;
// the nearest in time first. The copier's line gets bustedCopy.
void MatchBustedCalls(const PairIndex& index, int windowMinutes, CheckLines* lines);

// The cross-check verdicts of the lines not refused: ok, busted-grid,
// busted-call, nil, unique, unverified, with the correct call or locator;
// counts nil_caused.
void JudgeAgainstOthers(const CheckLines& lines, std::vector<LogCheck>* checks);

// Distances, points, factors, matches; each log's totals, final score and
// rank; the busted copies of each call.
void ScoreLogs(const CheckLines& lines, int penalty, std::vector<LogCheck>* checks);

}  // namespace sptdc::host::crosscheck
