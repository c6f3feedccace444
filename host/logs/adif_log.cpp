#include "host/logs/adif_log.h"

#include <initializer_list>

#include "host/logs/adif_date.h"
#include "host/logs/adif_frequency.h"
#include "host/logs/control_bytes.h"
#include "util/ascii.h"

namespace sptdc::host {

namespace {

// The trimmed value of the first of the names that the record holds with a
// value that is not blank, or empty.
std::string FirstGiven(const AdifRecord& record, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    const std::string* value = name ? record.Find(name) : nullptr;
    if (!value) continue;
    std::string trimmed = TrimBlanks(*value);
    if (!trimmed.empty()) return trimmed;
  }
  return "";
}

QsoTime TimeOf(const AdifRecord& record) {
  QsoTime time;
  const std::string date = FirstGiven(record, {"QSO_DATE"});
  const std::string clock = FirstGiven(record, {"TIME_ON"});
  time.hasDate = ParseAdifDate(date, &time.date);
  if (date.empty() || clock.empty()) return time;
  time.state = time.hasDate && ParseAdifTime(clock, &time.second) ? QsoTime::kValid : QsoTime::kUnreadable;
  return time;
}

// Where the value holds the start of a tag: "<" and a field name (letters,
// digits, underscores) that the value's end cuts short, or that a ":" or ">"
// ends; npos when it holds none.
std::size_t TagStartIn(const std::string& value) {
  for (std::size_t at = value.find('<'); at != std::string::npos; at = value.find('<', at + 1)) {
    std::size_t end = at + 1;
    while (end < value.size() &&
           (IsAsciiLetter(value[end]) || IsAsciiDigit(value[end]) || value[end] == '_')) {
      ++end;
    }
    if (end == value.size() || (end > at + 1 && (value[end] == ':' || value[end] == '>'))) return at;
  }
  return std::string::npos;
}

// Where each text of a QSO comes from: the first of its fields with a value
// that is not blank.
struct TextSource {
  QsoText text;
  const char* names[2];  // the second may be null
};

const TextSource kTextSources[] = {
    {QsoText::kOwnCall, {"STATION_CALLSIGN", "OPERATOR"}},
    {QsoText::kCall, {"CALL", nullptr}},
    {QsoText::kBand, {"BAND", nullptr}},
    {QsoText::kMode, {"MODE", nullptr}},
    {QsoText::kSentRst, {"RST_SENT", nullptr}},
    {QsoText::kReceivedRst, {"RST_RCVD", nullptr}},
    {QsoText::kSentExchange, {"STX_STRING", "MY_GRIDSQUARE"}},
    {QsoText::kReceivedExchange, {"SRX_STRING", "GRIDSQUARE"}},
};

}  // namespace

const std::vector<std::string>& QsoAdifFieldNames() {
  static const std::vector<std::string> kNames = {
      "CALL",     "STATION_CALLSIGN", "OPERATOR",   "QSO_DATE",      "TIME_ON",    "FREQ",       "MODE",
      "RST_SENT", "RST_RCVD",         "STX_STRING", "MY_GRIDSQUARE", "SRX_STRING", "GRIDSQUARE", "BAND"};
  return kNames;
}

LogQso QsoFromAdif(const AdifRecord& record, std::size_t number) {
  LogQso qso;
  qso.number = number;
  qso.line = number;
  qso.time = TimeOf(record);
  qso.hasFrequency = MegahertzToHertz(FirstGiven(record, {"FREQ"}), &qso.frequencyHz);
  QsoTexts texts;
  for (const TextSource& source : kTextSources) {
    texts[source.text] = FirstGiven(record, {source.names[0], source.names[1]});
  }
  std::string& band = texts[QsoText::kBand];
  if (band.empty() && qso.hasFrequency) band = AdifBandOf(qso.frequencyHz);
  qso.SetTexts(texts);
  return qso;
}

std::vector<std::string> CutValuesAtATag(const AdifRecord& record, AdifRecord* cut) {
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < record.fields.size(); ++i) {
    const std::string& value = record.fields[i].value;
    const std::size_t tag = TagStartIn(value);
    if (tag == std::string::npos) continue;
    if (fields.empty()) *cut = record;  // copied only when a value is cut: this runs for every record
    std::size_t end = tag;
    while (end > 0 && IsAsciiWhiteSpace(value[end - 1])) --end;
    fields.push_back(record.fields[i].name + " (\"" + value + "\")");
    cut->fields[i].value.resize(end);
  }
  return fields;
}

bool FindControlByte(const AdifRecord& record, std::uint64_t* offset, std::string* message) {
  for (const AdifField& field : record.fields) {
    // Blanks at either end are trimmed (a tab among them) and never reach
    // the plug-in.
    const std::size_t begin = field.value.find_first_not_of(" \t");
    if (begin == std::string::npos) continue;
    const std::size_t end = field.value.find_last_not_of(" \t") + 1;
    const std::size_t at = ControlByteAt(field.value.substr(begin, end - begin));
    if (at == std::string::npos) continue;
    *offset = field.offset + begin + at;
    *message = "the value of " + field.name + " holds " + ControlByteNamed(field.value, begin + at);
    return true;
  }
  return false;
}

}  // namespace sptdc::host
