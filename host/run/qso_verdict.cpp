/*
 * Sorts each AddData0 outcome into a QsoVerdict, taking a rejection's reason from the first report
 * line the call wrote. It also names verdicts and tallies them, with the reasons kept in
 * first-seen order.
 */
#include "host/run/qso_verdict.h"

#include <algorithm>

#include "log/qso_record.h"
#include "plugin/rejection_report.h"

namespace sptdc::host {

const std::string& QsoVerdict::Reason() const {
  // A static empty string lets Reason return a reference when there is no reason.
  static const std::string kNone;
  return reason ? *reason : kNone;
}

QsoVerdict VerdictOf(bool stored, bool repeat, const std::string& call, const std::string& reportLines) {
  QsoVerdict verdict;
  if (!stored) {
    verdict.kind = QsoVerdict::kRejected;
    // Only the first line is used; without a '\n', find gives npos and substr takes the whole
    // text. An empty message gets the fallback words.
    const std::string message = RejectionMessage(reportLines.substr(0, reportLines.find('\n')));
    verdict.reason =
        std::make_shared<const std::string>(message.empty() ? "rejected (no report line)" : message);
  } else if (!CountsForScore(call, repeat)) {
    verdict.kind = repeat ? QsoVerdict::kDupe : QsoVerdict::kNoCall;
  }
  // A stored QSO that is not a repeat is never flagged, even when no line was written.
  verdict.reportLineMissing = (!stored || repeat) && reportLines.empty();
  return verdict;
}

const char* VerdictKindName(QsoVerdict::Kind kind) {
  switch (kind) {
    case QsoVerdict::kCounted:
      return "counted";
    case QsoVerdict::kDupe:
      return "dupe";
    case QsoVerdict::kNoCall:
      return "no call";
    // kRejected breaks to the return below, which also answers any value outside the enum.
    case QsoVerdict::kRejected:
      break;
  }
  return "rejected";
}

std::string VerdictText(const QsoVerdict& verdict) {
  return verdict.kind == QsoVerdict::kRejected ? verdict.Reason() : VerdictKindName(verdict.kind);
}

VerdictCounts CountVerdicts(const std::vector<QsoVerdict>& verdicts) {
  VerdictCounts counts;
  for (const QsoVerdict& verdict : verdicts) {
    if (verdict.reportLineMissing) ++counts.reportLinesMissing;
    switch (verdict.kind) {
      case QsoVerdict::kCounted:
        ++counts.counted;
        break;
      case QsoVerdict::kDupe:
        ++counts.dupes;
        break;
      case QsoVerdict::kNoCall:
        ++counts.noCall;
        break;
      case QsoVerdict::kRejected: {
        ++counts.rejected;
        // Reasons are matched by text; a repeated reason adds 1 to its entry instead of adding a
        // new one.
        auto found = std::find_if(counts.reasons.begin(), counts.reasons.end(),
                                  [&](const auto& entry) { return entry.first == verdict.Reason(); });
        if (found == counts.reasons.end()) {
          counts.reasons.emplace_back(verdict.Reason(), 1);
        } else {
          ++found->second;
        }
        break;
      }
    }
  }
  return counts;
}

}  // namespace sptdc::host
