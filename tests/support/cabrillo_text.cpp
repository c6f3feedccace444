// A generated log as the Cabrillo file an entrant sends.
#include <cstdio>

#include "support/contest_generator.h"

namespace sptdc::testing {

// Writes the header tags as TAG: value lines, one fixed-width QSO line per QSO, all ending in CR
// LF, then END-OF-LOG.
std::string CabrilloText(const host::ContestLog& log) {
  std::string text;
  for (const host::HeaderTag& tag : log.header) text += tag.tag + ": " + tag.value + "\r\n";
  for (const host::LogQso& qso : log.qsos) {
    char line[160];
    // Seconds from midnight split into hours and minutes, so 55500 s prints as 1525. Fields are
    // padded, not cut; only the whole line stops at 159 characters.
    std::snprintf(
        line, sizeof line, "QSO: %5llu %-2s %04d-%02d-%02d %02d%02d %-13s %-3s %-6s %-13s %-3s %-6s\r\n",
        static_cast<unsigned long long>(qso.frequencyHz / 1000), std::string(qso.mode()).c_str(),
        qso.time.date.year, qso.time.date.month, qso.time.date.day, qso.time.second / 3600,
        qso.time.second / 60 % 60, std::string(qso.ownCall()).c_str(), std::string(qso.sentRst()).c_str(),
        std::string(qso.sentExchange()).c_str(), std::string(qso.call()).c_str(),
        std::string(qso.receivedRst()).c_str(), std::string(qso.receivedExchange()).c_str());
    text += line;
  }
  return text + "END-OF-LOG:\r\n";
}

}  // namespace sptdc::testing
