/*
 * Turns contest instants, which are seconds counted from the calendar's day 0, into the date and
 * time texts the results print, and reads the command line's contest start back into such an
 * instant. FloorDivide splits an instant into a day and a second of that day, so DateText and
 * TimeText always agree on the day an instant belongs to. PeriodText joins both texts for the
 * start and for the end kPeriodSeconds later.
 */
#include "host/crosscheck/contest_time.h"

#include "util/ascii.h"

namespace sptdc::host::crosscheck {

namespace {

// The caller must have checked that text holds at + count characters. The read stops with false at
// the first non-digit.
bool ReadDigits(const std::string& text, std::size_t at, std::size_t count, int* value) {
  *value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (!IsAsciiDigit(text[i])) return false;
    *value = *value * 10 + (text[i] - '0');
  }
  return true;
}

// The number in exactly `width` digits, zeros in front.
void AppendDigits(int number, int width, std::string* out) {
  char digits[8];
  // Fills the places from the right, so a number with more digits than width keeps only its last
  // width digits: 12345 in width 4 gives 2345.
  for (int i = width - 1; i >= 0; --i, number /= 10) digits[i] = static_cast<char>('0' + number % 10);
  out->append(digits, static_cast<std::size_t>(width));
}

}  // namespace

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  // C++ division truncates towards zero, so a negative value with a remainder comes out one too
  // high. For example, -1 / 86400 gives 0, which is floored here to -1, so the second before day 0
  // falls on day -1.
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

std::int64_t ContestSecond(const QsoTime& time) {
  return DayNumber(time.date) * kSecondsPerDay + time.second;
}

std::string DateText(std::int64_t second) {
  const CivilDate date = DateOfDay(FloorDivide(second, kSecondsPerDay));
  std::string text;
  AppendDigits(date.year, 4, &text);
  text.push_back('-');
  AppendDigits(date.month, 2, &text);
  text.push_back('-');
  AppendDigits(date.day, 2, &text);
  return text;
}

std::string TimeText(std::int64_t second) {
  // The second of the day stays between 0 and 86399 even before day 0. For example, -60 gives
  // 86340, which prints as 2359. Seconds within the minute are dropped.
  const int ofDay = static_cast<int>(second - FloorDivide(second, kSecondsPerDay) * kSecondsPerDay);
  std::string text;
  AppendDigits(ofDay / 3600, 2, &text);
  AppendDigits(ofDay / 60 % 60, 2, &text);
  return text;
}

std::string PeriodText(std::int64_t start) {
  const std::int64_t end = start + kPeriodSeconds;
  return DateText(start) + " " + TimeText(start) + " to " + DateText(end) + " " + TimeText(end) + " UTC";
}

bool ParseContestStart(const std::string& text, std::int64_t* second) {
  // YYYY-MM-DDTHH:MMZ
  if (text.size() != 17 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != 'Z') {
    return false;
  }
  CivilDate date;
  int hour = 0;
  int minute = 0;
  if (!ReadDigits(text, 0, 4, &date.year) || !ReadDigits(text, 5, 2, &date.month) ||
      !ReadDigits(text, 8, 2, &date.day) || !ReadDigits(text, 11, 2, &hour) ||
      !ReadDigits(text, 14, 2, &minute)) {
    return false;
  }
  // The month and day are left to the calendar round trip that follows.
  if (date.year < 1 || hour > 23 || minute > 59) return false;
  // A date the calendar does not hold (30 February) comes back as another one.
  if (!(DateOfDay(DayNumber(date)) == date)) return false;
  *second = DayNumber(date) * kSecondsPerDay + hour * 3600 + minute * 60;
  return true;
}

}  // namespace sptdc::host::crosscheck
