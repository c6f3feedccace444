#include "host/logs/cabrillo_reader.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "host/logs/adif_date.h"
#include "host/logs/adif_frequency.h"
#include "host/logs/control_bytes.h"
#include "util/ascii.h"

namespace sptdc::host {

namespace {

const char kStartTag[] = "START-OF-LOG:";

// The text's blank-separated words.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The tag of a line ("QSO", "CALLSIGN") in upper case without its colon,
// and the rest of it; false for a line without a tag.
bool SplitTag(const std::string& line, std::string* tag, std::string* rest) {
  const std::size_t colon = line.find(':');
  if (colon == std::string::npos) return false;
  *tag = UpperAscii(TrimBlanks(line.substr(0, colon)));
  *rest = TrimBlanks(line.substr(colon + 1));
  return true;
}

// Whole kilohertz as hertz; false for anything but digits, or a number too
// large to hold.
bool KilohertzToHertz(const std::string& text, std::uint64_t* hertz) {
  if (text.empty()) return false;
  std::uint64_t kilohertz = 0;
  for (char c : text) {
    if (!IsAsciiDigit(c)) return false;
    if (kilohertz > (UINT64_MAX / 1000 - 9) / 10) return false;
    kilohertz = kilohertz * 10 + std::uint64_t(c - '0');
  }
  *hertz = kilohertz * 1000;
  return true;
}

// The line that begins at *at, without its end (LF, CR LF or CR alone);
// *at moves past the end.
std::string NextLine(const std::string& text, std::size_t* at) {
  const std::size_t end = std::min(text.find_first_of("\r\n", *at), text.size());
  std::string line = text.substr(*at, end - *at);
  *at = end;
  if (*at == text.size()) return line;
  if (text[(*at)++] == '\r' && *at < text.size() && text[*at] == '\n') ++*at;
  return line;
}

// What of a line would reach the plug-in, or break its lines: a NUL byte
// anywhere, a control byte in a QSO line's fields or in a header value the
// host reads. Empty when none.
std::string ForbiddenByteIn(const std::string& line, const std::string& tag, const std::string& rest) {
  if (line.find('\0') != std::string::npos) return "a NUL byte, which no text holds";
  if (tag == "QSO") {
    for (const std::string& word : Words(rest)) {
      const std::size_t at = ControlByteAt(word);
      if (at != std::string::npos) return "the QSO line holds " + ControlByteNamed(word, at);
    }
  } else if (tag == "CALLSIGN" || tag == "GRID-LOCATOR" || tag == "CATEGORY-POWER") {
    const std::size_t at = ControlByteAt(rest);
    if (at != std::string::npos) return tag + ": holds " + ControlByteNamed(rest, at);
  }
  return "";
}

QsoTime TimeOf(const std::string& date, const std::string& clock) {
  QsoTime time;
  time.hasDate = ParseIsoDate(date, &time.date) || ParseAdifDate(date, &time.date);
  time.state = time.hasDate && ParseAdifTime(clock, &time.second) ? QsoTime::kValid : QsoTime::kUnreadable;
  return time;
}

bool ReadQsoLine(const std::string& rest, LogQso* qso, std::string* fault) {
  const std::vector<std::string> w = Words(rest);
  if (w.size() < 8 || w.size() > 11) {
    *fault = "a QSO line needs 8 to 11 fields, this one has " + std::to_string(w.size());
    return false;
  }
  bool allDigits = true;
  for (char c : w[0]) allDigits = allDigits && IsAsciiDigit(c);
  if (!allDigits) {
    *fault = "the frequency " + w[0] + " is not a number of kilohertz";
    return false;
  }
  qso->hasFrequency = KilohertzToHertz(w[0], &qso->frequencyHz);
  if (!qso->hasFrequency) {
    *fault = "the frequency " + w[0] + " kHz is too large";
    return false;
  }
  QsoTexts texts;
  texts[QsoText::kBand] = AdifBandOf(qso->frequencyHz);
  texts[QsoText::kMode] = w[1];
  qso->time = TimeOf(w[2], w[3]);
  if (!qso->time.hasDate) {
    *fault = "the date " + w[2] + " is not a date YYYY-MM-DD";
    return false;
  }
  if (qso->time.state != QsoTime::kValid) {
    *fault = "the time " + w[3] + " is not a time HHMM";
    return false;
  }
  const bool rst = w.size() >= 10;
  std::size_t at = 4;
  texts[QsoText::kOwnCall] = w[at++];
  if (rst) texts[QsoText::kSentRst] = w[at++];
  texts[QsoText::kSentExchange] = w[at++];
  texts[QsoText::kCall] = w[at++];
  if (rst) texts[QsoText::kReceivedRst] = w[at++];
  texts[QsoText::kReceivedExchange] = w[at++];
  qso->SetTexts(texts);
  return true;
}

}  // namespace

bool LooksLikeCabrillo(const std::string& text) {
  std::size_t at = ByteOrderMarkLength(text);
  while (at < text.size() && IsAsciiWhiteSpace(text[at])) ++at;
  return UpperAscii(text.substr(at, sizeof kStartTag - 1)) == kStartTag;
}

bool ReadCabrillo(const std::string& text, ContestLog* log, CabrilloError* error) {
  *log = ContestLog();
  log->format = LogFormat::kCabrillo;
  if (!LooksLikeCabrillo(text)) {
    *error = {1, "the log does not begin with START-OF-LOG:"};
    return false;
  }
  std::uint64_t number = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::string line = NextLine(text, &at);
    ++number;
    std::string tag;
    std::string rest;
    const bool tagged = SplitTag(line, &tag, &rest);
    const std::string forbidden = ForbiddenByteIn(line, tag, rest);
    if (!forbidden.empty()) {
      *error = {number, forbidden};
      log->qsos.clear();
      return false;
    }
    if (!tagged) continue;
    if (tag != "QSO") {
      log->header.push_back({tag, rest});
      if (tag == "CALLSIGN") log->ownCall = rest;
      if (tag == "GRID-LOCATOR") log->ownLocator = rest;
      if (tag == "CATEGORY-POWER") log->power = UpperAscii(rest);
      if (tag == "END-OF-LOG") break;
      continue;
    }
    LogQso qso;
    qso.number = log->qsos.size() + 1;
    qso.line = number;
    std::string fault;
    const bool read = ReadQsoLine(rest, &qso, &fault);
    // A QSO line that the end of the file cuts before its line end is left
    // out, read or not, as ADIF's last record without <EOR> is; the QSOs
    // before it stand.
    const bool cutShort = at == text.size() && text.back() != '\n' && text.back() != '\r';
    if (!read || cutShort) {
      *error = {number, read ? "the QSO line has no line end" : fault};
      error->lastLineCutShort = cutShort;
      if (!cutShort) log->qsos.clear();
      return false;
    }
    log->qsos.push_back(std::move(qso));
  }
  return true;
}

}  // namespace sptdc::host
