// qso_rows.h - one row per QSO with what the plug-in made of it, for the
// operator to check the score: list prints the rows as a table or as CSV,
// map draws them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/logs/contest_log.h"
#include "host/logs/contest_period.h"
#include "host/run/qso_verdict.h"

namespace sptdc::host {

struct QsoRow {
  std::string date;        // "2024-12-28"; "Invalid DateTime" or "" as the plug-in shows such times
  std::string time;        // "2130"
  std::int64_t hour = -1;  // hours since 30 December 1899 00:00 UTC; -1 without a valid time
  std::string call;
  std::string sent;
  std::string received;
  double km = -1.0;  // the plug-in's locator distance: whole km, -1 or NaN without one
  int points = 0;    // what the QSO adds to the Total: 0 unless counted
  QsoVerdict verdict;
  std::string note;  // why the sponsor may not count it though the plug-in does; empty when none

  bool HasDistance() const { return km >= 0.0; }
  // The distance as whole km, or empty without one.
  std::string KmText() const;
};

// The rows of the QSOs in the order the plug-in received them, with its
// verdict on each. Distance and points come from the plug-in's own
// geometry, the sent locator first.
std::vector<QsoRow> QsoRows(const std::vector<LogQso>& qsos, const std::vector<QsoVerdict>& verdicts);

// The points the plug-in's Total holds for the QSOs: the sum of what each
// row's points would be, without making the rows.
long long TotalPoints(const std::vector<LogQso>& qsos, const std::vector<QsoVerdict>& verdicts);

// Notes the rows of the QSOs that the contest's period and its 14 hours of
// operating leave out ("outside the contest period", "past 14 hours of
// operating"); rows[i] is the row of qsos[i]. The verdicts stay the
// plug-in's.
void AddPeriodNotes(const std::vector<LogQso>& qsos, const ContestPeriod& period, std::vector<QsoRow>* rows);

// The counted rows with a distance, longest first (equals in row order), at
// most count of them.
std::vector<const QsoRow*> LongestQsos(const std::vector<QsoRow>& rows, std::size_t count);

// The counted row with the longest distance (the first of equals), or null.
const QsoRow* LongestQso(const std::vector<QsoRow>& rows);

}  // namespace sptdc::host
