// contest_log.h - one log as the host works with it, whatever format it came
// in: the facts of its header and its QSOs as typed values, in normal form
// and in time order. Both readers build it directly; every command reads it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "util/date_time.h"

namespace sptdc::host {

enum class LogFormat { kAdif, kCabrillo, kUnknown };

// When a QSO took place, as far as the log says.
struct QsoTime {
  enum State { kValid, kMissing, kUnreadable };
  State state = kMissing;  // date and time together: kMissing when either is absent
  bool hasDate = false;    // the date alone reads (a run date may come from it)
  CivilDate date;          // when hasDate
  int second = 0;          // of the day, when state is kValid

  // Seconds since 1 January of year 1; for kValid only.
  std::int64_t Seconds() const;
  // The plug-in's date-time value: valid, or null when missing, or invalid
  // when unreadable.
  DateTime AsDateTime() const;
};

// One QSO line of the log. Texts are trimmed of blanks; calls and modes in
// upper case; the band in ADIF's enumerated form where it names one.
struct LogQso {
  std::size_t number = 0;  // its place in the log as written, counted from 1
  std::uint64_t line = 0;  // its line in a Cabrillo file; its record number in an ADIF file
  std::string ownCall;     // ADIF STATION_CALLSIGN, else OPERATOR; Cabrillo the sent call
  std::string call;
  QsoTime time;
  bool hasFrequency = false;
  std::uint64_t frequencyHz = 0;  // when hasFrequency
  std::string band;               // ADIF BAND, else the band of the frequency, else empty
  std::string mode;
  std::string sentRst;
  std::string receivedRst;
  std::string sentExchange;      // ADIF STX_STRING, else MY_GRIDSQUARE; a locator as its square
  std::string receivedExchange;  // ADIF SRX_STRING, else GRIDSQUARE; a locator as its square
};

// A Cabrillo header line: the tag in upper case without its colon
// ("CATEGORY-POWER"), the value trimmed.
struct HeaderTag {
  std::string tag;
  std::string value;
};

struct ContestLog {
  LogFormat format = LogFormat::kUnknown;
  // Cabrillo CALLSIGN:, else the own call of the first QSO in time order.
  std::string ownCall;
  std::string ownLocator;             // Cabrillo GRID-LOCATOR:, else empty
  std::string power;                  // Cabrillo CATEGORY-POWER: in upper case, else empty
  std::vector<HeaderTag> header;      // every Cabrillo header line but QSO:, in file order
  std::vector<LogQso> qsos;           // in time order; those without a readable time last, in log order
  std::vector<std::string> warnings;  // what was left out or moved while reading

  // The value of the first header line with this tag; null when absent.
  const std::string* HeaderValue(const char* tag) const;
};

}  // namespace sptdc::host
