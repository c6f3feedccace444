// log_input.h - the log a command reads and the run's settings for it. The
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

namespace sptdc::host {

struct LogInput {
  ContestLog log;
  RunSettings settings;
  std::vector<std::string> warnings;              // what reading the log warned of, in the order said
  bool hasPeriod = false;                         // false when no QSO has a valid time and no --start
  ContestPeriod period;                           // --start's, else the one that holds the most QSOs
  PowerCategory power = PowerCategory::kUnknown;  // --power, else CATEGORY-POWER:
};

// False with *error when the log cannot be read. --grid fills the missing
// sent exchanges; without it, a log without any sent exchange is warned of.
bool ReadLogInput(const HostOptions& options, LogInput* input, std::string* error);

// What the plug-in holds once the verdicts are in: the run's QSOs, for
// questions about them (check), or nothing, which frees the memory of a
// large log before the host makes its rows.
enum class PluginKeeps { kTheQsos, kNothing };

// The plug-in's verdicts on the log, and its score text when scoreText is
// given, from a run in a scratch folder that is removed afterwards (list,
// map, report and check leave no file behind). False with *error when no
// scratch folder can be made.
bool VerdictsWithoutFiles(const EntryPoints& api, const LogInput& input, PluginKeeps keeps,
                          std::vector<QsoVerdict>* verdicts, std::string* error,
                          std::string* scoreText = nullptr);

// "SPTDC CALL, dd.mm.yyyy": what the map and the report are titled.
std::string RunTitle(const LogInput& input);

}  // namespace sptdc::host
