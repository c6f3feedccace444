// The truth of the generated lines: the rules applied to what the generator
// knows happened. A log's own rules walk its lines in time order (wrong band
// or mode, a locator that is none, outside the period, the same call logged
// before, past 840 minutes on the air); the rest follows from how the line
// was made: right, a miscopied call or locator, not in the other log, or a
// station without a log, unique when no other log has a 160 m CW line with
// it inside the period.
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "support/contest_parts.h"

namespace sptdc::testing::contest {

namespace {

constexpr int kOffTimeMinutes = 30;
constexpr int kOperatingLimitMinutes = 840;

}  // namespace

std::vector<std::vector<QsoTruth>> TruthOf(const std::vector<std::vector<PlannedLine>>& logs,
                                           const std::vector<Station>& stations) {
  // The logs that have a matchable line with each station without a log.
  std::unordered_map<std::uint32_t, std::set<std::size_t>> workedBy;
  for (std::size_t log = 0; log < logs.size(); ++log) {
    for (const PlannedLine& line : logs[log]) {
      if (!stations[line.other].hasLog && Matchable(line)) workedBy[line.other].insert(log);
    }
  }
  std::vector<std::vector<QsoTruth>> truth(logs.size());
  for (std::size_t log = 0; log < logs.size(); ++log) {
    std::unordered_set<std::string> worked;
    int operating = 0;
    bool walking = false;
    int previous = 0;
    for (const PlannedLine& line : logs[log]) {
      const bool inPeriod = line.minute >= 0 && line.minute < kPeriodMinutes;
      if (inPeriod) {
        if (walking && line.minute - previous < kOffTimeMinutes) operating += line.minute - previous;
        walking = true;
        previous = line.minute;
      }
      QsoTruth t;
      if (!line.on160) {
        t.verdict = "not-160m";
      } else if (!line.cw) {
        t.verdict = "not-cw";
      } else if (!line.receivedValid) {
        t.verdict = "invalid-grid";
      } else if (!inPeriod) {
        t.verdict = "out-of-period";
      } else if (!worked.insert(line.call).second) {
        t.verdict = "dupe";
      } else if (operating > kOperatingLimitMinutes) {
        t.verdict = "over-14h";
      } else {
        switch (line.intent) {
          case Intent::kOk:
            t.verdict = "ok";
            break;
          case Intent::kBustedCall:
            t.verdict = "busted-call";
            t.correct = line.correct;
            break;
          case Intent::kBustedGrid:
            t.verdict = "busted-grid";
            t.correct = line.correct;
            break;
          case Intent::kNil:
            t.verdict = "nil";
            break;
          case Intent::kNoLog: {
            const std::set<std::size_t>& logsWorked = workedBy[line.other];
            t.verdict = logsWorked.size() - logsWorked.count(log) == 0 ? "unique" : "unverified";
            break;
          }
        }
      }
      truth[log].push_back(t);
    }
  }
  return truth;
}

}  // namespace sptdc::testing::contest
