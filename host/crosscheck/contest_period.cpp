// The default period: the contest runs 24 hours from 15:00 UTC, so the day
// whose window from 15:00 holds most of the logs' lines is the contest's.
#include "host/logs/contest_period.h"
#include "host/crosscheck/check_steps.h"

namespace sptdc::host::crosscheck {

std::int64_t BusiestDayStart(const std::vector<Line>& lines) {
  PeriodTally tally;
  for (const Line& line : lines) {
    if (line.timed) tally.Add(line.time);
  }
  std::int64_t start = kContestStartSecond;  // of day 0, when no line has a time
  tally.Busiest(&start);
  return start;
}

}  // namespace sptdc::host::crosscheck
