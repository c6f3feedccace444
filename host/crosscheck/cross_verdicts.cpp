// The cross-check verdict of each line its own log did not refuse.
//  - matched exactly: ok, or busted-grid when the received locator is not
//    the one the other line sent (judged only when that one is accepted);
//  - matched as the copier of a busted call: busted-call;
//  - the worked station sent a log: nil;
//  - it sent none: unique when no other log has a 160 m CW line with it
//    inside the period, else unverified; busted-grid when exactly one
//    locator was copied for it by at least three other logs and this line's
//    received locator is another.
#include <algorithm>
#include <tuple>

#include "host/crosscheck/check_steps.h"

namespace sptdc::host::crosscheck {

namespace {

constexpr std::size_t kFewestCopies = 3;

// Who worked the stations that sent no log, and what they copied.
class NoLogCopies {
 public:
  explicit NoLogCopies(const CheckLines& lines) {
    for (const Line& line : lines.lines) {
      if (!line.Matchable() || lines.logOfCall[line.worked] != kNone) continue;
      copies_.push_back({line.worked, line.received, line.log});
      workedBy_.push_back({line.worked, line.log});
    }
    std::sort(copies_.begin(), copies_.end());
    copies_.erase(std::unique(copies_.begin(), copies_.end()), copies_.end());
    std::sort(workedBy_.begin(), workedBy_.end());
    workedBy_.erase(std::unique(workedBy_.begin(), workedBy_.end()), workedBy_.end());
  }

  // Logs other than log that worked call.
  std::size_t OtherLogs(std::uint32_t call, std::uint32_t log) const {
    const auto range = std::equal_range(workedBy_.begin(), workedBy_.end(), std::make_pair(call, 0u),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
    const bool self = std::binary_search(range.first, range.second, std::make_pair(call, log));
    return static_cast<std::size_t>(range.second - range.first) - (self ? 1 : 0);
  }

  // The one locator that at least three logs other than log copied for
  // call; 0 when none or more than one did.
  std::uint32_t AgreedLocator(std::uint32_t call, std::uint32_t log) const {
    const Copy from{call, 1, 0};  // packed locators are never 0
    auto at = std::lower_bound(copies_.begin(), copies_.end(), from);
    std::uint32_t agreed = 0;
    while (at != copies_.end() && at->call == call) {
      auto end = at;
      std::size_t others = 0;
      for (; end != copies_.end() && end->call == call && end->locator == at->locator; ++end) {
        if (end->log != log) ++others;
      }
      if (others >= kFewestCopies) {
        if (agreed != 0) return 0;
        agreed = at->locator;
      }
      at = end;
    }
    return agreed;
  }

 private:
  struct Copy {
    std::uint32_t call;
    std::uint32_t locator;  // 0 where the copy was no accepted locator
    std::uint32_t log;
    bool operator<(const Copy& c) const {
      return std::tie(call, locator, log) < std::tie(c.call, c.locator, c.log);
    }
    bool operator==(const Copy& c) const { return call == c.call && locator == c.locator && log == c.log; }
  };
  std::vector<Copy> copies_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> workedBy_;  // (call, log)
};

}  // namespace

void JudgeAgainstOthers(const CheckLines& lines, std::vector<LogCheck>* checks) {
  const NoLogCopies noLog(lines);
  for (const Line& line : lines.lines) {
    if (line.refused) continue;
    QsoCheck& qso = (*checks)[line.log].qsos[line.qso];
    if (line.partner != kNone) {
      if (line.bustedCopy) {
        qso.verdict = Verdict::kBustedCall;  // the correct call is the matched log's own
      } else if (line.match.sent != 0 && line.received != line.match.sent) {
        qso.verdict = Verdict::kBustedGrid;
        qso.correctGrid = UnpackedLocator(line.match.sent);
      } else {
        qso.verdict = Verdict::kOk;
      }
      continue;
    }
    const std::int32_t theirLog = lines.logOfCall[line.worked];
    if (theirLog != kNone) {
      qso.verdict = Verdict::kNil;
      ++(*checks)[theirLog].nilCaused;
      continue;
    }
    if (noLog.OtherLogs(line.worked, line.log) == 0) {
      qso.verdict = Verdict::kUnique;
      continue;
    }
    qso.verdict = Verdict::kUnverified;
    const std::uint32_t agreed = noLog.AgreedLocator(line.worked, line.log);
    if (agreed != 0 && agreed != line.received) {
      qso.verdict = Verdict::kBustedGrid;
      qso.correctGrid = UnpackedLocator(agreed);
    }
  }
}

}  // namespace sptdc::host::crosscheck
