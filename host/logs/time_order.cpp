#include "host/logs/time_order.h"

#include <algorithm>

namespace sptdc::host {

std::vector<std::size_t> SortByTime(std::vector<LogQso>* qsos) {
  const auto dated = [](const LogQso& q) { return q.time.state == QsoTime::kValid; };
  // Undated QSOs sort after every dated one, in log order.
  const auto earlier = [&](const LogQso& a, const LogQso& b) {
    if (dated(a) != dated(b)) return dated(a);
    return dated(a) && a.time.Seconds() < b.time.Seconds();
  };
  // Most logs are in time order already; sorting would take a second log's
  // worth of memory for nothing.
  if (!std::is_sorted(qsos->begin(), qsos->end(), earlier))
    std::stable_sort(qsos->begin(), qsos->end(), earlier);
  std::vector<std::size_t> undated;
  for (const LogQso& qso : *qsos) {
    if (!dated(qso)) undated.push_back(qso.number);
  }
  return undated;
}

}  // namespace sptdc::host
