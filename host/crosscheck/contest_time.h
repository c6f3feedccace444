// contest_time.h - the instants the cross-check works with: seconds counted
// from the calendar's day 0 (30 December 1899 00:00 UTC), so that a second
// turns back into its date with DateOfDay; only differences and the period's
// bounds are ever compared.
#pragma once

#include <cstdint>
#include <string>

#include "host/logs/contest_log.h"
#include "host/logs/contest_period.h"

namespace sptdc::host::crosscheck {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kPeriodSeconds = kContestSeconds;

// The instant of a QSO time in the kValid state.
std::int64_t ContestSecond(const QsoTime& time);

// "YYYY-MM-DD" and "HHMM" of an instant, as the results write them.
std::string DateText(std::int64_t second);
std::string TimeText(std::int64_t second);

// "2024-12-28 1500 to 2024-12-29 1500 UTC": the period from start.
std::string PeriodText(std::int64_t start);

// "YYYY-MM-DDTHH:MMZ" (the contest start on the command line). False unless
// the text is exactly that, with a valid date and time of day.
bool ParseContestStart(const std::string& text, std::int64_t* second);

// The quotient rounded towards negative infinity (divisor positive).
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor);

}  // namespace sptdc::host::crosscheck
