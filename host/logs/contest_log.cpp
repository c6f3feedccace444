#include "host/logs/contest_log.h"

namespace sptdc::host {

std::int64_t QsoTime::Seconds() const {
  return (DayNumber(date) - DayNumber(CivilDate{1, 1, 1})) * 86400 + second;
}

DateTime QsoTime::AsDateTime() const {
  switch (state) {
    case kValid:
      return DateTimeOf(date, second);
    case kUnreadable:
      return DateTime{0.0, DateTime::kInvalid};
    case kMissing:
      break;
  }
  return DateTime{0.0, DateTime::kNull};
}

const std::string* ContestLog::HeaderValue(const char* tag) const {
  for (const HeaderTag& line : header) {
    if (line.tag == tag) return &line.value;
  }
  return nullptr;
}

}  // namespace sptdc::host
