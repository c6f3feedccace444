/*
 * Runs the log once through the plug-in. After the run starts, each QSO gets a dupe check, then
 * AddData0, then a verdict built from the rejection report's growth, and each result is tallied
 * into RunCounts.
 */
#include "host/run/qso_pass.h"

#include "host/run/plugin_calls.h"
#include "host/run/qso_inputs.h"
#include "host/run/report_tail.h"

namespace sptdc::host {

RunCounts PassLog(const EntryPoints& api, const RunSettings& settings, const std::vector<LogQso>& qsos,
                  std::vector<QsoVerdict>* verdicts) {
  StartRun(api, settings);
  // The ReportTail is made after StartRun, which creates the day's report, so its growth reflects
  // only what the QSOs add.
  ReportTail report(RejectionReportOf(settings));
  verdicts->clear();
  RunCounts counts;
  verdicts->reserve(qsos.size());
  for (const LogQso& logged : qsos) {
    const QsoInput qso = QsoInputOf(logged, settings.stationCall);
    // The plug-in's own dupe test, asked before the QSO joins the run.
    const bool repeat = AskCheckCall(api, qso.call, qso.band, qso.mode) == kCheckCallDupe;
    const bool stored = AddQso(api, qso);
    // Growth is read right after AddQso, so the lines it returns are this QSO's.
    verdicts->push_back(VerdictOf(stored, repeat, qso.call, report.Growth()));
    ++counts.read;
    counts.kept.push_back(stored);
    if (stored) {
      ++counts.stored;
    } else {
      ++counts.rejected;
    }
  }
  return counts;
}

}  // namespace sptdc::host
