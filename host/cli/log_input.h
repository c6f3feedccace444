// log_input.h - the log a command reads, as the plug-in will get it: the
// typed log, the run's settings and the QSOs as AddData0's values. The
// warnings of reading go to standard error on the way.
#pragma once

#include <string>
#include <vector>

#include "host/cli/options.h"
#include "host/logs/contest_log.h"
#include "host/run/qso_pass.h"
#include "host/run/run_settings.h"
#include "plugin/qso_input.h"

namespace sptdc::host {

struct LogInput {
  ContestLog log;
  RunSettings settings;
  std::vector<QsoInput> qsos;         // log.qsos as the plug-in receives them
  std::vector<std::string> warnings;  // what reading the log warned of, in the order said
};

// False with *error when the log cannot be read.
bool ReadLogInput(const HostOptions& options, LogInput* input, std::string* error);

// The plug-in's verdicts on the log, and its score text when scoreText is
// given, from a run in a scratch folder that is removed afterwards (list,
// map, report and check leave no file behind). False with *error when no
// scratch folder can be made.
bool VerdictsWithoutFiles(const EntryPoints& api, const LogInput& input, std::vector<QsoVerdict>* verdicts,
                          std::string* error, std::string* scoreText = nullptr);

// "SPTDC CALL, dd.mm.yyyy": what the map and the report are titled.
std::string RunTitle(const LogInput& input);

}  // namespace sptdc::host
