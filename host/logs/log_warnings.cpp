/*
 * Builds the warnings that the host prints without changing the score. It says when a log is empty
 * or has no own call. Given a contest period, it names the QSOs outside that period and those past
 * the 14-hour operating limit. It also flags each QSO whose frequency lies outside its logged
 * band. RecordsNamed and TimeText format the record numbers and times that these messages share.
 */
#include "host/logs/log_warnings.h"

#include "host/logs/adif_frequency.h"
#include "util/format.h"

namespace sptdc::host {

namespace {

// Names the first few QSOs, so that a long log gives short lines.
constexpr std::size_t kQsosNamed = 10;

// Gives "1 QSO" or "3 QSOs".
std::string QsoCount(std::size_t count) { return std::to_string(count) + (count == 1 ? " QSO" : " QSOs"); }

void WarnPeriod(const std::vector<LogQso>& qsos, const ContestPeriod& period, std::vector<std::string>* out) {
  const std::vector<std::size_t> outside = QsosOutsidePeriod(qsos, period);
  // For example, two QSOs outside the period give "2 QSOs outside the contest period ... (records
  // 3, 8): the sponsor does not count them".
  if (!outside.empty()) {
    out->push_back(Format("%s outside the contest period %s to %s UTC (%s): the sponsor does not count %s",
                          QsoCount(outside.size()).c_str(), TimeText(period.start).c_str(),
                          TimeText(period.end).c_str(), RecordsNamed(outside, kQsosNamed).c_str(),
                          outside.size() == 1 ? "it" : "them"));
  }
  // pastLimit lists record numbers, and the first of them is the first QSO beyond the limit.
  const std::vector<std::size_t> past = OperatingTimeOf(qsos, period).pastLimit;
  if (past.empty()) return;
  // That QSO is looked up by its record number to give its time.
  const LogQso* first = nullptr;
  for (const LogQso& qso : qsos) {
    if (qso.number == past.front()) first = &qso;
  }
  // For example, with three numbers past the limit, the message names the first and says that 2
  // follow it.
  out->push_back(
      Format("past 14 hours of operating: %s at %s is the first QSO beyond them, and %zu %s it; "
             "the sponsor does not count them",
             RecordsNamed({past.front()}, 1).c_str(), TimeText(first->time).c_str(), past.size() - 1,
             past.size() == 2 ? "follows" : "follow"));
}

}  // namespace

// Formats the valid time as date, blank, then hours and minutes without a colon.
std::string TimeText(const QsoTime& time) { return time.AsDateTime().Format("%Y-%m-%d %H%M"); }

// The singular follows the total count, not how many are named. For example, {1, 2, 5, 8} with
// limit 2 gives "records 1, 2, ...".
std::string RecordsNamed(const std::vector<std::size_t>& numbers, std::size_t limit) {
  std::string named = numbers.size() == 1 ? "record " : "records ";
  for (std::size_t i = 0; i < numbers.size() && i < limit; ++i) {
    named += (i == 0 ? "" : ", ") + std::to_string(numbers[i]);
  }
  if (numbers.size() > limit) named += ", ...";
  return named;
}

std::vector<std::string> LogWarnings(const std::vector<LogQso>& qsos, const std::string& stationCall,
                                     const ContestPeriod* period) {
  std::vector<std::string> warnings;
  if (qsos.empty()) warnings.push_back("the log holds no QSO");
  if (stationCall.empty()) {
    warnings.push_back(
        "no own call: no STATION_CALLSIGN, OPERATOR or CALLSIGN: in the log, and no --station");
  }
  // The period and operating-time warnings need a period. Without one, they are left out.
  if (period) WarnPeriod(qsos, *period, &warnings);
  for (const LogQso& qso : qsos) {
    // A QSO with no frequency, a frequency of 0 or no band is not checked.
    if (!qso.hasFrequency || qso.frequencyHz == 0 || qso.band().empty()) continue;
    // AdifBandOf gives the band that holds the frequency, compared byte for byte with the QSO's
    // band as stored.
    if (AdifBandOf(qso.frequencyHz) == qso.band()) continue;
    const std::string where = std::string(qso.call()) + " at " + TimeText(qso.time);
    // The frequency shows in whole kHz, truncated. For example, 1830500 Hz prints as 1830 kHz.
    warnings.push_back(Format("%s: FREQ %llu kHz is outside the band %s", where.c_str(),
                              static_cast<unsigned long long>(qso.frequencyHz / 1000),
                              std::string(qso.band()).c_str()));
  }
  return warnings;
}

}  // namespace sptdc::host
