// The lines of the checked logs in their working form.
#include "host/crosscheck/check_steps.h"
#include "host/crosscheck/contest_time.h"
#include "host/crosscheck/locator.h"

namespace sptdc::host::crosscheck {

namespace {

// Band edges in hertz; On160m accepts both ends.
constexpr std::uint64_t kBandLowHz = 1800000;
constexpr std::uint64_t kBandHighHz = 2000000;

// 160 m by the frequency, both ends included; a line without one by its band.
bool On160m(const LogQso& qso) {
  // A frequency, when present, decides alone: 1.85 MHz with band text 80m still counts as 160 m.
  if (qso.hasFrequency) return qso.frequencyHz >= kBandLowHz && qso.frequencyHz <= kBandHighHz;
  return qso.band() == "160m";
}

// Locators IsAcceptedLocator turns down pack to 0, the same as none.
std::uint32_t PackAccepted(const std::string& locator) {
  return IsAcceptedLocator(locator) ? PackLocator(locator) : 0;
}

}  // namespace

CheckLines LinesOf(const std::vector<ContestLog>& logs, const std::vector<LogCheck>& checks) {
  CheckLines result;
  std::size_t total = 0;
  for (const ContestLog& log : logs) total += log.qsos.size();
  result.lines.reserve(total);
  result.first.reserve(logs.size() + 1);
  // Stays 0 for refused logs; only checked logs' entries are read later.
  std::vector<std::uint32_t> ownIds(logs.size(), 0);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    // Pushed for refused logs too, so their range is empty: first[i] == first[i + 1].
    result.first.push_back(result.lines.size());
    if (!checks[i].refusedReason.empty()) continue;
    ownIds[i] = result.calls.Id(checks[i].entrant.call);
    const std::vector<LogQso>& qsos = logs[i].qsos;
    // A log sends the same exchange on most lines: read each text once.
    std::string lastSent;
    // Reused while lines repeat the same sent text; SentLocatorOf runs again only when the text
    // changes.
    std::uint32_t lastSentPacked = PackAccepted(checks[i].entrant.locator);
    for (std::size_t q = 0; q < qsos.size(); ++q) {
      const LogQso& qso = qsos[q];
      Line line;
      line.log = static_cast<std::uint32_t>(i);
      line.qso = static_cast<std::uint32_t>(q);
      line.own = ownIds[i];
      line.worked = result.calls.Id(std::string(qso.call()));
      line.timed = qso.time.state == QsoTime::kValid;
      // Time stays 0 for unreadable times, so readers test timed first.
      if (line.timed) line.time = ContestSecond(qso.time);
      line.received = PackAccepted(NormalLocator(std::string(qso.receivedExchange())));
      if (qso.sentExchange() != lastSent) {
        lastSent = qso.sentExchange();
        lastSentPacked = PackAccepted(SentLocatorOf(checks[i].entrant, qso));
      }
      line.sent = lastSentPacked;
      line.onBand = On160m(qso);
      line.cw = qso.mode() == "CW";
      result.lines.push_back(line);
    }
  }
  // Closes the last log's range.
  result.first.push_back(result.lines.size());
  result.logOfCall.assign(result.calls.size(), kNone);
  for (std::size_t i = 0; i < logs.size(); ++i) {
    // Each checked log's own call id points back to it; worked calls without a checked log stay
    // kNone.
    if (checks[i].refusedReason.empty()) result.logOfCall[ownIds[i]] = static_cast<std::int32_t>(i);
  }
  return result;
}

}  // namespace sptdc::host::crosscheck
