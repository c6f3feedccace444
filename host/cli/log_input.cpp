#include "host/cli/log_input.h"

#include "host/cli/messages.h"
#include "host/logs/log_file.h"
#include "host/logs/log_warnings.h"
#include "host/logs/normal_forms.h"
#include "host/logs/own_locator.h"
#include "host/run/qso_inputs.h"
#include "host/run/scratch_folder.h"

namespace sptdc::host {

bool ReadLogInput(const HostOptions& options, LogInput* input, std::string* error) {
  if (!ReadLogFile(options.logPath, &input->log, error)) return false;
  for (const std::string& warning : input->log.warnings) Warn(warning);
  std::vector<LogQso>& qsos = input->log.qsos;
  if (!options.grid.empty()) {
    FillSentExchange(&qsos, options.grid);
  } else if (!qsos.empty() && !AnySentExchange(qsos)) {
    Warn(
        "no QSO of the log has a sent exchange (STX_STRING, MY_GRIDSQUARE, or the sent locator of a "
        "Cabrillo QSO line), so the plug-in refuses them all: give your own locator with --grid LOC");
  }
  input->settings = MakeRunSettings(NormalCall(options.station), options.hasDate ? &options.date : nullptr,
                                    input->log, options.command == Command::kExport);
  input->qsos = QsoInputsOf(qsos, input->settings.stationCall);
  input->hasPeriod = FindContestPeriod(qsos, options.hasStart ? &options.start : nullptr, &input->period);
  input->power =
      options.power != PowerCategory::kUnknown ? options.power : PowerCategoryNamed(input->log.power);
  const ContestPeriod* period = input->hasPeriod ? &input->period : nullptr;
  for (const std::string& warning : LogWarnings(qsos, input->settings.stationCall, period)) Warn(warning);
  return true;
}

bool VerdictsWithoutFiles(const EntryPoints& api, const LogInput& input, std::vector<QsoVerdict>* verdicts,
                          std::string* error) {
  const ScratchFolder scratch;
  if (!scratch.ok()) {
    *error = scratch.error();
    return false;
  }
  PassLog(api, input.settings, input.qsos, verdicts);
  return true;
}

}  // namespace sptdc::host
