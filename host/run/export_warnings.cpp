/*
 * Builds the export's warning texts: one per entry of kFaults that some stored QSO shows, tested
 * on the input AddData0 would get, and one text gathering the rejected QSOs by the plug-in's
 * reason. Both name QSOs by their log numbers, sorted, through RecordsNamed.
 */
#include "host/run/export_warnings.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "host/logs/log_warnings.h"
#include "host/run/qso_inputs.h"

namespace sptdc::host {

namespace {

// Names the first few records, so that a long log gives short lines.
constexpr std::size_t kRecordsNamed = 10;

// A fault: its words in the warning, and the test on one QSO's input.
struct Fault {
  const char* what;
  bool (*applies)(const QsoInput&);
};

// 1000 Hz is the header's "below 1 kHz"; a QSO without a frequency reaches here with QsoInputOf's
// default.
const Fault kFaults[] = {
    {"without a frequency, written as 0 kHz", [](const QsoInput& q) { return q.frequencyHz < 1000; }},
    {"with a date or time that cannot be read, written as \"Invalid DateTime\" or empty",
     [](const QsoInput& q) { return q.time.status != DateTime::kValid; }},
};

}  // namespace

std::vector<std::string> ExportWarnings(const std::vector<LogQso>& qsos, const std::vector<bool>& stored) {
  std::vector<std::string> warnings;
  for (const Fault& fault : kFaults) {
    std::vector<std::size_t> numbers;
    // Bounded by both sizes, so a stored vector shorter than the log is never read past its end.
    // The empty station call does not matter, as neither test looks at the own call.
    for (std::size_t i = 0; i < qsos.size() && i < stored.size(); ++i) {
      if (stored[i] && fault.applies(QsoInputOf(qsos[i], ""))) numbers.push_back(qsos[i].number);
    }
    if (numbers.empty()) continue;
    // Named in log order, though the plug-in got them in time order.
    std::sort(numbers.begin(), numbers.end());
    const std::size_t count = numbers.size();
    // For example, 12 QSOs without a frequency give "12 QSO lines without a frequency…", with
    // kRecordsNamed as the limit passed to RecordsNamed.
    warnings.push_back(std::to_string(count) + (count == 1 ? " QSO line " : " QSO lines ") + fault.what +
                       " (" + RecordsNamed(numbers, kRecordsNamed) + "); a log-checking robot refuses " +
                       (count == 1 ? "it" : "them"));
  }
  return warnings;
}

std::string UnexportedQsosWarning(const std::vector<LogQso>& qsos, const std::vector<QsoVerdict>& verdicts) {
  // The reasons in the order they first came, each with its records.
  std::vector<std::pair<std::string, std::vector<std::size_t>>> reasons;
  std::size_t count = 0;
  for (std::size_t i = 0; i < verdicts.size() && i < qsos.size(); ++i) {
    if (verdicts[i].kind != QsoVerdict::kRejected) continue;
    ++count;
    const std::string reason = VerdictText(verdicts[i]);
    // Reasons are matched by their exact text, searching linearly over the distinct reasons seen
    // so far.
    auto found =
        std::find_if(reasons.begin(), reasons.end(), [&](const auto& r) { return r.first == reason; });
    // Appending at the end keeps the reasons in first-seen order, which the loop below preserves.
    if (found == reasons.end()) found = reasons.insert(reasons.end(), {reason, {}});
    found->second.push_back(qsos[i].number);
  }
  if (count == 0) return "";
  std::string named;
  for (auto& reason : reasons) {
    std::sort(reason.second.begin(), reason.second.end());
    // Unlike ExportWarnings, every number is named, as the limit is the group's own size; groups
    // are joined by "; ".
    named += (named.empty() ? "" : "; ") + RecordsNamed(reason.second, reason.second.size()) + " (" +
             reason.first + ")";
  }
  return std::to_string(count) + (count == 1 ? " QSO of the log" : " QSOs of the log") +
         " will not be in the Cabrillo file, as the plug-in refused " + (count == 1 ? "it: " : "them: ") +
         named +
         ". The other station may lose a QSO missing from your log as not in log: correct the band, mode or "
         "locator in the log and export again, or add the QSO lines to the file by hand before you send it";
}

}  // namespace sptdc::host
