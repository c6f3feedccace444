// log_input.h - the log a command reads, as the plug-in will get it: the
// typed log, the run's settings and the QSOs as AddData0's values. The
// warnings of reading go to standard error on the way.
#pragma once

#include <string>
#include <vector>

#include "host/cli/options.h"
#include "host/logs/contest_log.h"
#include "host/logs/contest_period.h"
#include "host/logs/power_category.h"
#include "host/run/qso_pass.h"
#include "host/run/run_settings.h"
#include "plugin/qso_input.h"

namespace sptdc::host {

struct LogInput {
  ContestLog log;
  RunSettings settings;
  std::vector<QsoInput> qsos;                     // log.qsos as the plug-in receives them
  bool hasPeriod = false;                         // false when no QSO has a valid time and no --start
  ContestPeriod period;                           // --start's, else the one that holds the most QSOs
  PowerCategory power = PowerCategory::kUnknown;  // --power, else CATEGORY-POWER:
};

// False with *error when the log cannot be read. --grid fills the missing
// sent exchanges; without it, a log without any sent exchange is warned of.
bool ReadLogInput(const HostOptions& options, LogInput* input, std::string* error);

// The plug-in's verdicts on the log, from a run in a scratch folder that is
// removed afterwards (list, map and check leave no file behind). False with
// *error when no scratch folder can be made.
bool VerdictsWithoutFiles(const EntryPoints& api, const LogInput& input, std::vector<QsoVerdict>* verdicts,
                          std::string* error);

}  // namespace sptdc::host
