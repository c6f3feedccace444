// contest_log.h - one log as the host works with it, whatever format it came
// in: the facts of its header and its QSOs as typed values, in normal form
// and in time order. Both readers build it directly; every command reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// The texts of a QSO line, named by their place.
enum class QsoText {
  kOwnCall,
  kCall,
  kBand,
  kMode,
  kSentRst,
  kReceivedRst,
  kSentExchange,
  kReceivedExchange,
};
constexpr std::size_t kQsoTextCount = 8;

// A QSO line's texts as separate strings: what a reader fills and brings
// into normal form before the QSO keeps them.
struct QsoTexts {
  std::array<std::string, kQsoTextCount> texts;

  std::string& operator[](QsoText which) { return texts[static_cast<std::size_t>(which)]; }
  const std::string& operator[](QsoText which) const { return texts[static_cast<std::size_t>(which)]; }
  bool operator==(const QsoTexts& other) const { return texts == other.texts; }
};

// One QSO line of the log. Texts are trimmed of blanks; calls and modes in
// upper case; the band in ADIF's enumerated form where it names one. The
// texts share one buffer: a log holds a million QSOs in a fraction of the
// memory that eight strings each would take.
class LogQso {
 public:
  std::size_t number = 0;  // its place in the log as written, counted from 1
  std::uint64_t line = 0;  // its line in a Cabrillo file; its record number in an ADIF file
  QsoTime time;
  bool hasFrequency = false;
  std::uint64_t frequencyHz = 0;  // when hasFrequency

  // ADIF STATION_CALLSIGN, else OPERATOR; Cabrillo the sent call.
  std::string_view ownCall() const { return Text(QsoText::kOwnCall); }
  std::string_view call() const { return Text(QsoText::kCall); }
  // ADIF BAND, else the band of the frequency, else empty.
  std::string_view band() const { return Text(QsoText::kBand); }
  std::string_view mode() const { return Text(QsoText::kMode); }
  std::string_view sentRst() const { return Text(QsoText::kSentRst); }
  std::string_view receivedRst() const { return Text(QsoText::kReceivedRst); }
  // ADIF STX_STRING, else MY_GRIDSQUARE; a locator as its square.
  std::string_view sentExchange() const { return Text(QsoText::kSentExchange); }
  // ADIF SRX_STRING, else GRIDSQUARE; a locator as its square.
  std::string_view receivedExchange() const { return Text(QsoText::kReceivedExchange); }

  std::string_view Text(QsoText which) const;
  QsoTexts Texts() const;
  void SetTexts(const QsoTexts& texts);
  void SetText(QsoText which, std::string_view text);

 private:
  std::string texts_;                                // the texts one after another, sized exactly
  std::array<std::uint32_t, kQsoTextCount> ends_{};  // where each text ends in texts_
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
