// The default period: the contest runs 24 hours from 15:00 UTC, so the day
// whose window from 15:00 holds most of the logs' lines is the contest's.
#include <unordered_map>

#include "host/crosscheck/check_steps.h"
#include "host/crosscheck/contest_time.h"
#include "host/logs/contest_period.h"

namespace sptdc::host::crosscheck {

namespace {

constexpr std::int64_t kStartOfDaySeconds = kContestStartSecond;

}  // namespace

std::int64_t BusiestDayStart(const std::vector<Line>& lines) {
  std::unordered_map<std::int64_t, std::size_t> perDay;
  for (const Line& line : lines) {
    if (line.timed) ++perDay[FloorDivide(line.time - kStartOfDaySeconds, kSecondsPerDay)];
  }
  std::int64_t best = 0;
  std::size_t bestCount = 0;
  for (const auto& day : perDay) {
    if (day.second > bestCount || (day.second == bestCount && day.first < best)) {
      best = day.first;
      bestCount = day.second;
    }
  }
  return best * kSecondsPerDay + kStartOfDaySeconds;
}

}  // namespace sptdc::host::crosscheck
