/*
 * Turns the logged QSOs and the plug-in's verdicts into display rows, then sums or ranks them.
 * QSOs and verdicts are paired by index, and the work stops at the shorter list. Points come from
 * QsoPoints only for counted verdicts. AddPeriodNotes expects rows already made from the same
 * qsos.
 */
#include "host/output/qso_rows.h"

#include <algorithm>
#include <cmath>

#include "geo/distance.h"
#include "util/date_time.h"

namespace sptdc::host {

namespace {

double KmOf(const LogQso& qso) {
  return LocatorDistance(std::string(qso.sentExchange()), std::string(qso.receivedExchange()));
}

// What a QSO adds to the Total: the points of its distance when counted.
int PointsOf(const QsoVerdict& verdict, double km) {
  return verdict.kind == QsoVerdict::kCounted ? QsoPoints(km) : 0;
}

}  // namespace

// Truncates the distance: 812.9 km gives "812". A NaN or -1 distance fails HasDistance and gives
// "".
std::string QsoRow::KmText() const { return HasDistance() ? std::to_string(int(km)) : ""; }

std::vector<QsoRow> QsoRows(const std::vector<LogQso>& qsos, const std::vector<QsoVerdict>& verdicts) {
  std::vector<QsoRow> rows;
  rows.reserve(qsos.size());
  for (std::size_t i = 0; i < qsos.size() && i < verdicts.size(); ++i) {
    const LogQso& qso = qsos[i];
    const DateTime time = qso.time.AsDateTime();
    QsoRow row;
    row.date = time.Format("%Y-%m-%d");
    row.time = time.Format("%H%M");
    // Only valid, non-negative times get an hour. The days are first passed through
    // WithHalfSecondAwayFromZero, then multiplied by 24 and floored: 1.5 days give 36.
    if (time.status == DateTime::kValid && time.days >= 0.0) {
      row.hour = std::int64_t(std::floor(WithHalfSecondAwayFromZero(time.days) * 24.0));
    }
    row.call = qso.call();
    row.sent = qso.sentExchange();
    row.received = qso.receivedExchange();
    row.km = KmOf(qso);
    row.verdict = verdicts[i];
    row.points = PointsOf(row.verdict, row.km);
    rows.push_back(row);
  }
  return rows;
}

long long TotalPoints(const std::vector<LogQso>& qsos, const std::vector<QsoVerdict>& verdicts) {
  long long points = 0;
  for (std::size_t i = 0; i < qsos.size() && i < verdicts.size(); ++i) {
    if (verdicts[i].kind == QsoVerdict::kCounted) points += PointsOf(verdicts[i], KmOf(qsos[i]));
  }
  return points;
}

void AddPeriodNotes(const std::vector<LogQso>& qsos, const ContestPeriod& period, std::vector<QsoRow>* rows) {
  const std::vector<std::size_t> past = OperatingTimeOf(qsos, period).pastLimit;
  for (std::size_t i = 0; i < qsos.size() && i < rows->size(); ++i) {
    const LogQso& qso = qsos[i];
    // The period note takes precedence over the operating-time note. pastLimit is matched against
    // the QSO's number, not its index.
    if (qso.time.state == QsoTime::kValid && !period.Holds(qso.time)) {
      (*rows)[i].note = "outside the contest period";
    } else if (std::find(past.begin(), past.end(), qso.number) != past.end()) {
      (*rows)[i].note = "past 14 hours of operating";
    }
  }
}

std::vector<const QsoRow*> LongestQsos(const std::vector<QsoRow>& rows, std::size_t count) {
  std::vector<const QsoRow*> longest;
  for (const QsoRow& row : rows) {
    if (row.verdict.kind == QsoVerdict::kCounted && row.HasDistance()) longest.push_back(&row);
  }
  // stable_sort keeps row order among equal distances. Rows without a distance, NaN among them,
  // were left out above, so the comparison stays consistent.
  std::stable_sort(longest.begin(), longest.end(),
                   [](const QsoRow* a, const QsoRow* b) { return a->km > b->km; });
  if (longest.size() > count) longest.resize(count);
  return longest;
}

const QsoRow* LongestQso(const std::vector<QsoRow>& rows) {
  const std::vector<const QsoRow*> longest = LongestQsos(rows, 1);
  return longest.empty() ? nullptr : longest.front();
}

}  // namespace sptdc::host
