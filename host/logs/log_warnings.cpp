#include "host/logs/log_warnings.h"

#include "host/logs/adif_frequency.h"
#include "util/format.h"

namespace sptdc::host {

namespace {

// The contest lasts this many seconds.
constexpr std::int64_t kContestSeconds = 24 * 3600;

std::string TimeText(const QsoTime& time) { return time.AsDateTime().Format("%Y-%m-%d %H%M"); }

}  // namespace

std::vector<std::string> LogWarnings(const std::vector<LogQso>& qsos, const std::string& stationCall) {
  std::vector<std::string> warnings;
  if (qsos.empty()) warnings.push_back("the log holds no QSO");
  if (stationCall.empty()) {
    warnings.push_back(
        "no own call: no STATION_CALLSIGN, OPERATOR or CALLSIGN: in the log, and no --station");
  }
  const QsoTime* first = nullptr;
  const QsoTime* last = nullptr;
  for (const LogQso& qso : qsos) {
    if (qso.time.state != QsoTime::kValid) continue;
    if (!first || qso.time.Seconds() < first->Seconds()) first = &qso.time;
    if (!last || qso.time.Seconds() > last->Seconds()) last = &qso.time;
  }
  if (first && last->Seconds() - first->Seconds() > kContestSeconds) {
    warnings.push_back(Format("the log spans more than the contest's 24 hours: %s to %s",
                              TimeText(*first).c_str(), TimeText(*last).c_str()));
  }
  for (const LogQso& qso : qsos) {
    if (!qso.hasFrequency || qso.frequencyHz == 0 || qso.band.empty()) continue;
    if (AdifBandOf(qso.frequencyHz) == qso.band) continue;
    const std::string where = qso.call + " at " + TimeText(qso.time);
    warnings.push_back(Format("%s: FREQ %llu kHz is outside the band %s", where.c_str(),
                              static_cast<unsigned long long>(qso.frequencyHz / 1000), qso.band.c_str()));
  }
  return warnings;
}

}  // namespace sptdc::host
