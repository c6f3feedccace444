// run_settings.h - what a contest run starts with: the station, the run
// date (which names the day's rejection report) and whether it exports.
#pragma once

#include <string>

#include "host/logs/contest_log.h"
#include "util/date_time.h"

namespace sptdc::host {

struct RunSettings {
  std::string stationCall;
  CivilDate runDate;
  bool cabrilloExport = false;
};

// The run's station is stationOption when not empty, else the log's own
// call; its date is dateOption when not null, else the date of the log's
// first QSO in time order when it reads, else today (local time).
RunSettings MakeRunSettings(const std::string& stationOption, const CivilDate* dateOption,
                            const ContestLog& log, bool cabrilloExport);

// The rejection report's name for the run, in the current directory.
std::string RejectionReportOf(const RunSettings& settings);

}  // namespace sptdc::host
