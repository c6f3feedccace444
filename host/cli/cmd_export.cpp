// export: a score run that shows the header form and writes the Cabrillo
// file; the outcome is judged from the files, since the plug-in reports
// only through its message box.
#include "cabrillo/cabrillo_log.h"
#include "host/cli/commands.h"
#include "host/cli/contest_run.h"
#include "host/cli/exit_status.h"
#include "host/cli/log_input.h"
#include "host/cli/messages.h"
#include "host/platform/platform.h"
#include "host/run/export_outcome.h"
#include "host/run/export_warnings.h"
#include "host/run/plugin_calls.h"

namespace sptdc::host {

int RunExport(const EntryPoints& api, const HostOptions& options) {
  LogInput input;
  std::string error;
  if (!ReadLogInput(options, &input, &error)) return Fail(error);
  if (!EnterWorkingFolder(options, &error)) return Fail(error);
  const FolderLock folderLock;
  if (!folderLock.held()) {
    if (folderLock.heldByAnother()) return Fail(folderLock.error());
    Warn(folderLock.error() + "; this run goes on without it");
  }
  const std::string cabrilloPath = CurrentDirectory() + CabrilloFileBase(input.settings.stationCall) + ".cbr";
  // An empty log (a pipe that gave nothing) must not empty a good file.
  if (input.log.qsos.empty() && CabrilloHoldsQsos(cabrilloPath)) {
    return Fail("the log holds no QSO, and " + cabrilloPath +
                " holds QSOs that an export would replace with none; nothing exported");
  }
  const std::string settingsPath = SettingsFilePath();
  const FileState cabrilloBefore = StateOf(cabrilloPath);
  const FileState settingsBefore = StateOf(settingsPath);
  const bool settingsFolder = MakeSettingsFolder(&error);
  if (!settingsFolder) Warn(error);

  std::vector<QsoVerdict> verdicts;
  const RunCounts counts = PassLog(api, input.settings, input.log.qsos, &verdicts);
  for (const std::string& warning : ExportWarnings(input.log.qsos, counts.kept)) Warn(warning);
  const std::string text = RequestScoreText(api);
  PrintScoreText(text);
  SaySummary(counts, verdicts, CurrentDirectory() + RejectionReportOf(input.settings));

  const FileState settingsAfter = StateOf(settingsPath);
  const bool confirmed = HeaderConfirmed(text, counts.stored, settingsBefore, settingsAfter);
  // The plug-in says nothing when the settings cannot be saved.
  if (confirmed && settingsFolder && settingsAfter == settingsBefore) {
    Warn("the header answers could not be saved in " + settingsPath + "; this export used them all the same");
  }
  const ExportOutcome outcome = JudgeExport(cabrilloPath, cabrilloBefore, StateOf(cabrilloPath), confirmed,
                                            HeaderFormReadsStandardInput());
  Say(outcome.line);
  return outcome.written ? kExitDone : kExitNoCabrillo;
}

}  // namespace sptdc::host
