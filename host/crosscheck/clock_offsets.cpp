// Clock offsets. A log whose clock ran off by a constant amount shows it in
// every QSO it shares with the other logs: its time less theirs is about the
// same for all of them, where for a log with a right clock it is about 0.
// For each 160 m CW line the nearest time of the other station's line with
// this call (up to two hours and the window away) gives one difference; the
// differences are counted per minute, and the minute with the most of them
// within a minute either side wins. When that cluster holds at least three
// lines and more than half of all the differences, the offset is the median
// of the cluster in whole minutes (halves up); within a minute of 0 it is 0.
// The other logs' clocks are taken as they are: logs off by much are few, so
// a right clock's differences cluster at 0 whatever the few say.
#include <algorithm>
#include <cstdlib>

#include "host/crosscheck/check_steps.h"
#include "host/crosscheck/contest_time.h"

namespace sptdc::host::crosscheck {

namespace {

constexpr int kLargestOffsetMinutes = 120;
constexpr std::size_t kFewestAgreeing = 3;

int OffsetOf(std::vector<std::int64_t>* differences, int reachMinutes) {
  if (differences->size() < kFewestAgreeing) return 0;
  std::vector<std::size_t> perMinute(2 * reachMinutes + 1, 0);
  for (std::int64_t d : *differences) {
    const std::int64_t minute =
        std::clamp<std::int64_t>(FloorDivide(d + 30, 60), -reachMinutes, reachMinutes);
    ++perMinute[minute + reachMinutes];
  }
  // The busiest three minutes; of equal ones the nearest to 0.
  int best = 0;
  std::size_t bestCount = 0;
  for (int minute = -reachMinutes; minute <= reachMinutes; ++minute) {
    std::size_t count = 0;
    for (int m = std::max(minute - 1, -reachMinutes); m <= std::min(minute + 1, reachMinutes); ++m) {
      count += perMinute[m + reachMinutes];
    }
    if (count > bestCount || (count == bestCount && std::abs(minute) < std::abs(best))) {
      best = minute;
      bestCount = count;
    }
  }
  std::vector<std::int64_t> cluster;
  for (std::int64_t d : *differences) {
    if (std::llabs(d - best * 60) <= 90) cluster.push_back(d);
  }
  if (cluster.size() < kFewestAgreeing || cluster.size() * 2 <= differences->size()) return 0;
  const auto middle = cluster.begin() + static_cast<std::ptrdiff_t>(cluster.size() / 2);
  std::nth_element(cluster.begin(), middle, cluster.end());
  const std::int64_t minutes = FloorDivide(*middle + 30, 60);
  if (std::llabs(minutes) <= 1 || std::llabs(minutes) > kLargestOffsetMinutes) return 0;
  return static_cast<int>(minutes);
}

// For each line of mine, its time less the nearest of theirs, when one is
// within reach. Both ranges are in time order, so one walk serves.
void AddNearest(PairIndex::Range mine, PairIndex::Range theirs, std::int64_t reach,
                std::vector<std::int64_t>* differences) {
  const PairIndex::Entry* next = theirs.first;  // the first of theirs later than the line
  for (const PairIndex::Entry* line = mine.first; line != mine.second; ++line) {
    while (next != theirs.second && next->time <= line->time) ++next;
    bool found = false;
    std::int64_t nearest = 0;
    if (next != theirs.second) {
      nearest = line->time - next->time;
      found = true;
    }
    if (next != theirs.first && (!found || line->time - (next - 1)->time < -nearest)) {
      nearest = line->time - (next - 1)->time;
      found = true;
    }
    if (found && std::llabs(nearest) <= reach) differences->push_back(nearest);
  }
}

}  // namespace

std::vector<int> EstimateClockOffsets(const CheckLines& lines, const PairIndex& index, int windowMinutes) {
  const int reachMinutes = kLargestOffsetMinutes + windowMinutes;
  const std::int64_t reach = static_cast<std::int64_t>(reachMinutes) * 60;
  std::vector<std::vector<std::int64_t>> differences(lines.first.size() - 1);
  // Both logs' differences come from one walk along the two directions of
  // their pair.
  index.ForEachPair([&](PairIndex::Range mine, PairIndex::Range theirs) {
    AddNearest(mine, theirs, reach, &differences[lines.logOfCall[mine.first->Own()]]);
    AddNearest(theirs, mine, reach, &differences[lines.logOfCall[theirs.first->Own()]]);
  });
  std::vector<int> offsets(differences.size(), 0);
  for (std::size_t log = 0; log < differences.size(); ++log) {
    offsets[log] = OffsetOf(&differences[log], reachMinutes);
  }
  return offsets;
}

}  // namespace sptdc::host::crosscheck
