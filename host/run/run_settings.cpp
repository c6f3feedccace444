/*
 * Fills a run's settings from command options and the log, and names the run's rejection report
 * from its date.
 */
#include "host/run/run_settings.h"

#include <ctime>

#include "plugin/rejection_report.h"

namespace sptdc::host {

namespace {

CivilDate LocalToday() {
  const std::time_t now = std::time(nullptr);
  const std::tm* local = std::localtime(&now);
  // tm counts years from 1900 and months from 0, so both are shifted to calendar values.
  return CivilDate{local->tm_year + 1900, local->tm_mon + 1, local->tm_mday};
}

}  // namespace

RunSettings MakeRunSettings(const std::string& stationOption, const CivilDate* dateOption,
                            const ContestLog& log, bool cabrilloExport) {
  RunSettings settings;
  settings.cabrilloExport = cabrilloExport;
  settings.stationCall = stationOption.empty() ? log.ownCall : stationOption;
  if (dateOption) {
    settings.runDate = *dateOption;
  } else if (!log.qsos.empty() && log.qsos.front().time.hasDate) {
    settings.runDate = log.qsos.front().time.date;
  } else {
    settings.runDate = LocalToday();
  }
  return settings;
}

std::string RejectionReportOf(const RunSettings& settings) {
  return RejectionReportName(DateTimeOf(settings.runDate, 0));
}

}  // namespace sptdc::host
