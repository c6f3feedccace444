// hour_tallies.h - the counted QSOs and their points in each clock hour
// (UTC) of the night, for the map's bars and the report's hour table.
#pragma once

#include <cstdint>
#include <vector>

#include "host/output/qso_rows.h"

namespace sptdc::host {

struct HourTally {
  std::int64_t hour = 0;  // hours since 30 December 1899 00:00 UTC, as QsoRow::hour
  int qsos = 0;
  int points = 0;

  int HourOfDay() const { return int(hour % 24); }
};

// Every hour from the first counted QSO's to the last one's, the empty ones
// too, so the night reads top to bottom across midnight. A log of more than
// two days is not one night: its first 48 hours are given. Rows without a
// valid time are left out.
std::vector<HourTally> HourTallies(const std::vector<QsoRow>& rows);

}  // namespace sptdc::host
