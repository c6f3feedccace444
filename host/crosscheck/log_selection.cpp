// Which logs are checked. A log without an own call cannot be matched with
// anyone. Of two logs with one own call only one can stand for the station:
// the one with more QSO lines is kept, since a second, shorter file is most
// often a part or an early draft of the log; at equal counts the one given
// later is kept, as a resubmission replaces the log sent first.
#include <string>
#include <unordered_map>

#include "host/crosscheck/check_steps.h"

namespace sptdc::host::crosscheck {

void SelectLogs(const std::vector<ContestLog>& logs, std::vector<LogCheck>* checks) {
  std::unordered_map<std::string, std::size_t> keptByCall;
  for (std::size_t i = 0; i < logs.size(); ++i) {
    LogCheck& check = (*checks)[i];
    if (check.entrant.call.empty()) {
      check.refusedReason = "no own call (no CALLSIGN: in the header, no own call in the QSO lines)";
      continue;
    }
    const auto inserted = keptByCall.emplace(check.entrant.call, i);
    if (inserted.second) continue;
    const std::size_t earlier = inserted.first->second;
    const std::size_t earlierLines = logs[earlier].qsos.size();
    const std::size_t lines = logs[i].qsos.size();
    std::size_t refused = i;
    std::size_t kept = earlier;
    if (lines >= earlierLines) {
      refused = earlier;
      kept = i;
      inserted.first->second = i;
    }
    LogCheck& loser = (*checks)[refused];
    loser.sameCallKept = static_cast<std::int32_t>(kept);
    loser.refusedReason = "another log of " + check.entrant.call + " is checked instead (" +
                          std::to_string(logs[kept].qsos.size()) + " QSO lines against " +
                          std::to_string(logs[refused].qsos.size()) +
                          (lines == earlierLines ? ", and given later)" : ")");
  }
}

}  // namespace sptdc::host::crosscheck
