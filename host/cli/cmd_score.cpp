// score: the log through the plug-in in the working folder; the score text
// to standard output, the summary to standard error.
#include "host/cli/commands.h"
#include "host/cli/contest_run.h"
#include "host/cli/exit_status.h"
#include "host/cli/log_input.h"
#include "host/cli/messages.h"
#include "host/platform/platform.h"
#include "host/run/plugin_calls.h"

namespace sptdc::host {

int RunScore(const EntryPoints& api, const HostOptions& options) {
  LogInput input;
  std::string error;
  if (!ReadLogInput(options, &input, &error)) return Fail(error);
  if (!EnterWorkingFolder(options, &error)) return Fail(error);
  const FolderLock folderLock;
  if (!folderLock.held()) {
    if (folderLock.heldByAnother()) return Fail(folderLock.error());
    Warn(folderLock.error() + "; this run goes on without it");
  }
  std::vector<QsoVerdict> verdicts;
  const RunCounts counts = PassLog(api, input.settings, input.log.qsos, &verdicts);
  PrintScoreText(RequestScoreText(api));
  SaySummary(SummaryOf(input, counts, verdicts), CurrentDirectory() + RejectionReportOf(input.settings));
  return kExitDone;
}

}  // namespace sptdc::host
