// export: a score run that shows the header form and writes the Cabrillo
// file; the outcome is judged from the files, since the plug-in reports
// only through its message box. --header answers the form by name: the host
// gives the form, which reads standard input when that is not a terminal,
// the composed answers there, so the plug-in's form stays the one way the
// header is answered.
#include "cabrillo/cabrillo_log.h"
#include "host/cli/commands.h"
#include "host/cli/contest_run.h"
#include "host/cli/exit_status.h"
#include "host/cli/log_input.h"
#include "host/cli/messages.h"
#include "host/platform/platform.h"
#include "host/run/export_outcome.h"
#include "host/run/export_warnings.h"
#include "host/run/header_answers.h"
#include "host/run/plugin_calls.h"

namespace sptdc::host {

namespace {

// --header's answers, checked against the header's fields, as the form's
// input on standard input. Standard input is replaced only after the log
// (which may come from there) has been read.
bool AnswersByName(const HostOptions& options, std::string* formInput, std::string* error) {
  std::vector<HeaderAnswer> answers;
  for (const std::string& text : options.headerAnswers) {
    answers.emplace_back();
    if (!ReadHeaderAnswer(text, &answers.back(), error)) return false;
  }
  *formInput = answers.empty() ? "" : HeaderFormInput(answers);
  return true;
}

}  // namespace

int RunExport(const EntryPoints& api, const HostOptions& options) {
  std::string formInput;
  std::string error;
  if (!AnswersByName(options, &formInput, &error)) return Fail(error);
  LogInput input;
  if (!ReadLogInput(options, &input, &error)) return Fail(error);
  if (!formInput.empty() && !ReplaceStandardInput(formInput, &error)) return Fail("--header: " + error);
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
  const std::string unexported = UnexportedQsosWarning(input.log.qsos, verdicts);
  if (!unexported.empty()) Warn(unexported);
  const RunSummary summary = SummaryOf(input, counts, verdicts);
  // The typed log is done with: the plug-in's file text takes its place.
  input.log.qsos = std::vector<LogQso>();
  verdicts = std::vector<QsoVerdict>();
  const std::string text = RequestScoreText(api);
  PrintScoreText(text);
  SaySummary(summary, CurrentDirectory() + RejectionReportOf(input.settings));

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
