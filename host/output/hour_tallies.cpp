/*
 * Sums counted QSOs and points per hour in an ordered map, then walks from the first hour onward
 * with zero tallies in the gaps, capping the walk at 48 hours.
 */
#include "host/output/hour_tallies.h"

#include <algorithm>
#include <map>

namespace sptdc::host {

std::vector<HourTally> HourTallies(const std::vector<QsoRow>& rows) {
  std::map<std::int64_t, HourTally> hours;
  for (const QsoRow& row : rows) {
    if (row.verdict.kind != QsoVerdict::kCounted || row.hour < 0) continue;
    HourTally& tally = hours[row.hour];
    tally.hour = row.hour;
    ++tally.qsos;
    tally.points += row.points;
  }
  std::vector<HourTally> night;
  if (hours.empty()) return night;
  const std::int64_t first = hours.begin()->first;
  // Hours 22 and 25 give count 4, so 23 and 24 appear as empty tallies.
  const std::int64_t count = std::min<std::int64_t>(hours.rbegin()->first - first + 1, 48);
  for (std::int64_t h = first; h < first + count; ++h) {
    const auto found = hours.find(h);
    HourTally tally;
    if (found != hours.end()) tally = found->second;
    // A missing hour's default tally has hour 0, so the hour is set every time.
    tally.hour = h;
    night.push_back(tally);
  }
  return night;
}

}  // namespace sptdc::host
