/*
 * Runs the contest check as fixed steps over one shared CheckLines and PairIndex, then offers
 * readers of the finished result. CheckContest selects logs, builds lines and index, corrects
 * clocks, fixes the period, then judges, matches and scores, each step reading what earlier ones
 * wrote. The other functions only read a ContestCheck: a QSO's correct call or grid, and verdict
 * counts per log or over all kept logs.
 */
#include "host/crosscheck/contest_check.h"

#include "host/crosscheck/check_steps.h"
#include "host/crosscheck/contest_time.h"

namespace sptdc::host::crosscheck {

ContestCheck CheckContest(const std::vector<ContestLog>& logs, const CheckOptions& options) {
  ContestCheck check;
  check.windowMinutes = options.windowMinutes;
  check.penalty = options.penalty;
  check.logs.resize(logs.size());
  for (std::size_t i = 0; i < logs.size(); ++i) check.logs[i].entrant = EntrantOf(logs[i]);
  SelectLogs(logs, &check.logs);

  CheckLines lines = LinesOf(logs, check.logs);
  PairIndex index(lines.lines, lines.calls.size());

  // Clocks first: the period, the operating time and the matching all go by
  // the corrected times.
  const std::vector<int> offsets = EstimateClockOffsets(lines, index, options.windowMinutes);
  std::vector<std::int64_t> correction(lines.calls.size(), 0);  // seconds, per own call id
  for (Line& line : lines.lines) {
    // Lines and index are shifted by the same seconds so they stay in step; index entries know
    // only call ids, hence a correction per own call. An offset of +3 takes 180 s off.
    line.time -= static_cast<std::int64_t>(offsets[line.log]) * 60;
    correction[line.own] = static_cast<std::int64_t>(offsets[line.log]) * 60;
  }
  index.Shift(correction);
  // Chosen after correction, so the busiest day counts corrected times.
  check.start = options.start ? *options.start : BusiestDayStart(lines.lines);
  for (Line& line : lines.lines) {
    // Untimed lines are never inside the period.
    line.inPeriod = line.timed && line.time >= check.start && line.time < check.start + kPeriodSeconds;
  }
  index.MarkPeriod(check.start, check.start + kPeriodSeconds);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    if (!check.logs[i].refusedReason.empty()) continue;
    check.logs[i].clockOffsetMinutes = offsets[i];
    // Only checked logs get per-QSO results; refused ones keep an empty vector.
    check.logs[i].qsos.resize(logs[i].qsos.size());
  }

  // JudgeLogsAlone needs inPeriod; MatchBustedCalls works on what MatchQsos left unmatched, and
  // the cross-check and scoring read both.
  JudgeLogsAlone(&lines, &check.logs);
  MatchQsos(index, options.windowMinutes, &lines);
  MatchBustedCalls(index, options.windowMinutes, &lines);
  JudgeAgainstOthers(lines, &check.logs);
  ScoreLogs(lines, options.penalty, &check.logs);
  return check;
}

std::string CorrectOf(const ContestCheck& check, const QsoCheck& qso) {
  // match.log is the matched log's input index, whose own call is the correct one.
  if (qso.verdict == Verdict::kBustedCall) return check.logs[qso.match.log].entrant.call;
  if (qso.verdict == Verdict::kBustedGrid) return std::string(qso.correctGrid.data(), qso.correctGrid.size());
  return std::string();
}

std::size_t CountOf(const LogCheck& log, Verdict verdict) {
  return log.verdicts[static_cast<std::size_t>(verdict)];
}

std::size_t ScoredQsos(const LogCheck& log) {
  std::size_t count = 0;
  for (std::size_t v = 0; v < kVerdictCount; ++v) {
    // IsScored decides which verdict counts add up.
    if (IsScored(static_cast<Verdict>(v))) count += log.verdicts[v];
  }
  return count;
}

std::size_t InvalidQsos(const LogCheck& log) {
  std::size_t count = 0;
  for (std::size_t v = 0; v < kVerdictCount; ++v) {
    if (IsInvalid(static_cast<Verdict>(v))) count += log.verdicts[v];
  }
  return count;
}

CheckTotals TotalsOf(const ContestCheck& check) {
  CheckTotals totals;
  for (const LogCheck& log : check.logs) {
    // Refused logs are counted apart and add no lines or verdicts.
    if (!log.refusedReason.empty()) {
      ++totals.refused;
      continue;
    }
    ++totals.logs;
    if (log.entrant.checkLog) ++totals.checkLogs;
    totals.lines += log.qsos.size();
    for (std::size_t v = 0; v < kVerdictCount; ++v) totals.verdicts[v] += log.verdicts[v];
  }
  return totals;
}

}  // namespace sptdc::host::crosscheck
