#include "host/cli/log_input.h"

#include "host/cli/messages.h"
#include "host/logs/log_file.h"
#include "host/logs/log_warnings.h"
#include "host/logs/normal_forms.h"
#include "host/run/plugin_calls.h"
#include "host/run/scratch_folder.h"

namespace sptdc::host {

bool ReadLogInput(const HostOptions& options, LogInput* input, std::string* error) {
  if (!ReadLogFile(options.logPath, &input->log, error)) return false;
  input->settings = MakeRunSettings(NormalCall(options.station), options.hasDate ? &options.date : nullptr,
                                    input->log, options.command == Command::kExport);
  input->warnings = input->log.warnings;
  for (const std::string& warning : LogWarnings(input->log.qsos, input->settings.stationCall)) {
    input->warnings.push_back(warning);
  }
  for (const std::string& warning : input->warnings) Warn(warning);
  return true;
}

bool VerdictsWithoutFiles(const EntryPoints& api, const LogInput& input, std::vector<QsoVerdict>* verdicts,
                          std::string* error, std::string* scoreText) {
  const ScratchFolder scratch;
  if (!scratch.ok()) {
    *error = scratch.error();
    return false;
  }
  PassLog(api, input.settings, input.log.qsos, verdicts);
  if (scoreText) *scoreText = RequestScoreText(api);
  return true;
}

std::string RunTitle(const LogInput& input) {
  return "SPTDC " + input.settings.stationCall + ", " +
         DateTimeOf(input.settings.runDate, 0).Format("%d.%m.%Y");
}

}  // namespace sptdc::host
