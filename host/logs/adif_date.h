// Dates and times as logs write them: ADIF as YYYYMMDD and HHMM or HHMMSS,
// Cabrillo's dates as YYYY-MM-DD (also the command line's). Valid dates are
// those of the plug-in's calendar with years 100 to 9999: the plug-in's
// date formatter shows no year below 100 (a report name would say "Invalid
// DateTime").
#pragma once

#include <string>

#include "util/date_time.h"

namespace sptdc::host {

bool IsValidDate(const CivilDate& date);

// "YYYYMMDD" (ADIF QSO_DATE). False unless it is exactly that and valid.
bool ParseAdifDate(const std::string& text, CivilDate* date);

// "HHMM" or "HHMMSS" (ADIF TIME_ON) to seconds since midnight.
bool ParseAdifTime(const std::string& text, int* secondOfDay);

// "YYYY-MM-DD".
bool ParseIsoDate(const std::string& text, CivilDate* date);

// "YYYY-MM-DDTHH:MMZ", a UTC minute (the command line's --start), to a date
// and seconds since its midnight.
bool ParseUtcMinute(const std::string& text, CivilDate* date, int* secondOfDay);

}  // namespace sptdc::host
