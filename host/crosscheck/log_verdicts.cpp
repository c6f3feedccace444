// The verdicts a log earns alone. Operating time: walking all of the log's
// lines inside the period in time order (whatever their own verdict, since
// the station was on the air), a gap under 30 minutes is operating time and a
// gap of 30 minutes or more is off time; a QSO at which the time walked so far
// is over 840 minutes is over-14h.
#include <limits>

#include "host/crosscheck/check_steps.h"
#include "host/logs/contest_period.h"

namespace sptdc::host::crosscheck {

void JudgeLogsAlone(CheckLines* lines, std::vector<LogCheck>* checks) {
  // The log that last worked each call, so a call seen again in it is a dupe.
  std::vector<std::uint32_t> workedBy(lines->calls.size(), std::numeric_limits<std::uint32_t>::max());
  for (std::size_t log = 0; log + 1 < lines->first.size(); ++log) {
    std::int64_t operating = 0;
    bool walking = false;
    std::int64_t previous = 0;
    for (std::size_t i = lines->first[log]; i < lines->first[log + 1]; ++i) {
      Line& line = lines->lines[i];
      if (line.timed && line.inPeriod) {
        const std::int64_t gap = line.time - previous;
        if (walking && gap < kShortestOffTimeSeconds) operating += gap;
        walking = true;
        previous = line.time;
      }
      Verdict verdict;
      if (!line.onBand) {
        verdict = Verdict::kNot160m;
      } else if (!line.cw) {
        verdict = Verdict::kNotCw;
      } else if (line.received == 0) {
        verdict = Verdict::kInvalidGrid;
      } else if (!line.timed || !line.inPeriod) {
        verdict = Verdict::kOutOfPeriod;
      } else if (workedBy[line.worked] == log) {
        verdict = Verdict::kDupe;
      } else {
        workedBy[line.worked] = static_cast<std::uint32_t>(log);
        if (operating <= kOperatingLimitSeconds) continue;
        verdict = Verdict::kOver14h;
      }
      line.refused = true;
      (*checks)[log].qsos[line.qso].verdict = verdict;
    }
    (*checks)[log].operatingSeconds = operating;
  }
}

}  // namespace sptdc::host::crosscheck
