#include "host/logs/adif_date.h"

#include "util/ascii.h"

namespace sptdc::host {

namespace {

// The number written by count decimal digits at text[at], or -1.
int Digits(const std::string& text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (i >= text.size() || !IsAsciiDigit(text[i])) return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool Accept(const CivilDate& parsed, CivilDate* date) {
  if (!IsValidDate(parsed)) return false;
  *date = parsed;
  return true;
}

}  // namespace

bool IsValidDate(const CivilDate& date) {
  // The calendar carries a day past the month's end into the next month, so
  // a date is valid when it comes back from its day count unchanged.
  if (date.year < 100 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > 31) {
    return false;
  }
  return DateOfDay(DayNumber(date)) == date;
}

bool ParseAdifDate(const std::string& text, CivilDate* date) {
  if (text.size() != 8) return false;
  return Accept(CivilDate{Digits(text, 0, 4), Digits(text, 4, 2), Digits(text, 6, 2)}, date);
}

bool ParseAdifTime(const std::string& text, int* secondOfDay) {
  if (text.size() != 4 && text.size() != 6) return false;
  const int hour = Digits(text, 0, 2);
  const int minute = Digits(text, 2, 2);
  const int second = text.size() == 6 ? Digits(text, 4, 2) : 0;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return false;
  *secondOfDay = hour * 3600 + minute * 60 + second;
  return true;
}

bool ParseIsoDate(const std::string& text, CivilDate* date) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  return Accept(CivilDate{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)}, date);
}

bool ParseUtcMinute(const std::string& text, CivilDate* date, int* secondOfDay) {
  if (text.size() != 17 || text[10] != 'T' || text[13] != ':' || text[16] != 'Z') return false;
  CivilDate day;
  int second = 0;
  if (!ParseIsoDate(text.substr(0, 10), &day) ||
      !ParseAdifTime(text.substr(11, 2) + text.substr(14, 2), &second)) {
    return false;
  }
  *date = day;
  *secondOfDay = second;
  return true;
}

}  // namespace sptdc::host
