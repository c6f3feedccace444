// contest_period.h - the contest period and the operating time of one log,
// as the contest's rules define them: the contest runs 24 hours from 15:00
// UTC; an entrant operates at most 14 hours, and an off time lasts at least
// 30 minutes. Pure functions over the typed log's QSOs, for every reader of
// logs: a run of one log warns, a cross-check of all logs judges.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

#include "host/logs/contest_log.h"

namespace sptdc::host {

constexpr std::int64_t kContestSeconds = 24 * 3600;
constexpr int kContestStartSecond = 15 * 3600;  // 15:00 UTC
constexpr std::int64_t kOperatingLimitSeconds = 14 * 3600;
constexpr std::int64_t kShortestOffTimeSeconds = 30 * 60;

struct ContestPeriod {
  QsoTime start;  // valid
  QsoTime end;    // 24 hours after start, itself outside the period

  // True for a valid time from start up to, not including, end.
  bool Holds(const QsoTime& time) const;
};

// Counts times by the contest period that holds them, to find the busiest:
// the default period of a log or of a whole contest. Times are seconds from
// any midnight UTC (QsoTime::Seconds, or the cross-check's own count).
class PeriodTally {
 public:
  void Add(std::int64_t seconds);
  // The start of the period that holds the most of the times, the earliest
  // of equals; false when none was added.
  bool Busiest(std::int64_t* start) const;

 private:
  std::map<std::int64_t, std::size_t> perStart_;
};

// The period from start when it is not null, else from 15:00 UTC of the day
// whose period holds the most QSOs with a valid time (the earliest of
// equals). False when there is no start and no QSO has a valid time.
bool FindContestPeriod(const std::vector<LogQso>& qsos, const QsoTime* start, ContestPeriod* period);

// The numbers of the QSOs with a valid time outside the period, ascending.
std::vector<std::size_t> QsosOutsidePeriod(const std::vector<LogQso>& qsos, const ContestPeriod& period);

struct OperatingTime {
  std::int64_t seconds = 0;
  // The QSOs made after the 14 hours were used up, by number in time order:
  // the first is the first QSO beyond them.
  std::vector<std::size_t> pastLimit;
};

// Walks the QSOs inside the period in time order: a gap of 30 minutes or
// more between two QSOs is off time, every shorter gap operating time. A
// QSO is past the limit when the operating time up to it exceeds 14 hours.
OperatingTime OperatingTimeOf(const std::vector<LogQso>& qsos, const ContestPeriod& period);

}  // namespace sptdc::host
