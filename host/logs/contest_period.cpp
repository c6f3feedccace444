#include "host/logs/contest_period.h"

#include <algorithm>
#include <utility>

namespace sptdc::host {

namespace {

// The day numbers of QsoTime::Seconds, which counts from 1 January of year 1.
const std::int64_t kFirstDay = DayNumber(CivilDate{1, 1, 1});

QsoTime TimeAt(std::int64_t seconds) {
  std::int64_t day = seconds / 86400;
  std::int64_t second = seconds % 86400;
  if (second < 0) {
    second += 86400;
    --day;
  }
  QsoTime time;
  time.state = QsoTime::kValid;
  time.hasDate = true;
  time.date = DateOfDay(day + kFirstDay);
  time.second = int(second);
  return time;
}

// The start of the period that holds a time: 15:00 UTC of its day, or of
// the day before when it is earlier in its day.
std::int64_t PeriodStartOf(std::int64_t seconds) {
  std::int64_t sinceStart = seconds - kContestStartSecond;
  std::int64_t day = sinceStart / 86400;
  if (sinceStart % 86400 < 0) --day;
  return day * 86400 + kContestStartSecond;
}

}  // namespace

bool ContestPeriod::Holds(const QsoTime& time) const {
  return time.state == QsoTime::kValid && time.Seconds() >= start.Seconds() && time.Seconds() < end.Seconds();
}

void PeriodTally::Add(std::int64_t seconds) { ++perStart_[PeriodStartOf(seconds)]; }

bool PeriodTally::Busiest(std::int64_t* start) const {
  if (perStart_.empty()) return false;
  // In ascending order of start: the first of the most wins.
  const auto most = std::max_element(perStart_.begin(), perStart_.end(),
                                     [](const auto& a, const auto& b) { return a.second < b.second; });
  *start = most->first;
  return true;
}

bool FindContestPeriod(const std::vector<LogQso>& qsos, const QsoTime* start, ContestPeriod* period) {
  std::int64_t begin = 0;
  if (start) {
    begin = start->Seconds();
  } else {
    PeriodTally tally;
    for (const LogQso& qso : qsos) {
      if (qso.time.state == QsoTime::kValid) tally.Add(qso.time.Seconds());
    }
    if (!tally.Busiest(&begin)) return false;
  }
  period->start = TimeAt(begin);
  period->end = TimeAt(begin + kContestSeconds);
  return true;
}

std::vector<std::size_t> QsosOutsidePeriod(const std::vector<LogQso>& qsos, const ContestPeriod& period) {
  std::vector<std::size_t> numbers;
  for (const LogQso& qso : qsos) {
    if (qso.time.state == QsoTime::kValid && !period.Holds(qso.time)) numbers.push_back(qso.number);
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

OperatingTime OperatingTimeOf(const std::vector<LogQso>& qsos, const ContestPeriod& period) {
  std::vector<std::pair<std::int64_t, std::size_t>> times;  // seconds, number
  for (const LogQso& qso : qsos) {
    if (period.Holds(qso.time)) times.emplace_back(qso.time.Seconds(), qso.number);
  }
  // Equal times keep the log's order.
  std::stable_sort(times.begin(), times.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  OperatingTime operating;
  for (std::size_t i = 1; i < times.size(); ++i) {
    const std::int64_t gap = times[i].first - times[i - 1].first;
    if (gap < kShortestOffTimeSeconds) operating.seconds += gap;
    if (operating.seconds > kOperatingLimitSeconds) operating.pastLimit.push_back(times[i].second);
  }
  return operating;
}

}  // namespace sptdc::host
