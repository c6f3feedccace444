/*
 * Prepares a log for a command and drives a run that leaves no files behind. ReadLogInput reads
 * the log, fills or warns about sent exchanges, builds the run settings, finds the contest period
 * and the power category, and then says every warning in order. VerdictsWithoutFiles passes that
 * input through the plug-in while a ScratchFolder exists. RunTitle builds a heading from the
 * settings.
 */
#include "host/cli/log_input.h"

#include "host/cli/messages.h"
#include "host/logs/log_file.h"
#include "host/logs/log_warnings.h"
#include "host/logs/normal_forms.h"
#include "host/logs/own_locator.h"
#include "host/run/plugin_calls.h"
#include "host/run/scratch_folder.h"

namespace sptdc::host {

bool ReadLogInput(const HostOptions& options, LogInput* input, std::string* error) {
  if (!ReadLogFile(options.logPath, &input->log, error)) return false;
  std::vector<LogQso>& qsos = input->log.qsos;
  // The log's own warnings come first, then the sent-exchange warning, then the checks against the
  // station call and period.
  input->warnings = input->log.warnings;
  if (!options.grid.empty()) {
    FillSentExchange(&qsos, options.grid);
  } else if (!qsos.empty() && !AnySentExchange(qsos)) {
    input->warnings.push_back(
        "no QSO of the log has a sent exchange (STX_STRING, MY_GRIDSQUARE, or the sent locator of a "
        "Cabrillo QSO line), so the plug-in refuses them all: give your own locator with --grid LOC");
  }
  // The date pointer is null without --date, and export alone asks for the Cabrillo file.
  input->settings = MakeRunSettings(NormalCall(options.station), options.hasDate ? &options.date : nullptr,
                                    input->log, options.command == Command::kExport);
  input->hasPeriod = FindContestPeriod(qsos, options.hasStart ? &options.start : nullptr, &input->period);
  // --power wins; otherwise the log's category name is mapped, which can still give kUnknown.
  input->power =
      options.power != PowerCategory::kUnknown ? options.power : PowerCategoryNamed(input->log.power);
  const ContestPeriod* period = input->hasPeriod ? &input->period : nullptr;
  for (const std::string& warning : LogWarnings(qsos, input->settings.stationCall, period)) {
    input->warnings.push_back(warning);
  }
  for (const std::string& warning : input->warnings) Warn(warning);
  return true;
}

bool VerdictsWithoutFiles(const EntryPoints& api, const LogInput& input, PluginKeeps keeps,
                          std::vector<QsoVerdict>* verdicts, std::string* error, std::string* scoreText) {
  // The scratch folder lives until the function returns, so the pass, the score request and the
  // empty run below all happen inside it.
  const ScratchFolder scratch;
  if (!scratch.ok()) {
    *error = scratch.error();
    return false;
  }
  PassLog(api, input.settings, input.log.qsos, verdicts);
  if (scoreText) *scoreText = RequestScoreText(api);
  if (keeps == PluginKeeps::kNothing) {
    // An empty run, in the scratch folder: the plug-in lets go of its copy.
    RunSettings empty = input.settings;
    // The second run is a copy of the settings with export switched off, so it asks for no
    // Cabrillo file.
    empty.cabrilloExport = false;
    StartRun(api, empty);
  }
  return true;
}

std::string RunTitle(const LogInput& input) {
  return "SPTDC " + input.settings.stationCall + ", " +
         DateTimeOf(input.settings.runDate, 0).Format("%d.%m.%Y");
}

}  // namespace sptdc::host
