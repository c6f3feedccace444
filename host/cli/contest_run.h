// contest_run.h - what score and export share: the working folder the
// plug-in writes its files in, and what the operator is shown after the
// run.
#pragma once

#include <string>
#include <vector>

#include "host/cli/log_input.h"
#include "host/cli/options.h"
#include "host/run/qso_pass.h"

namespace sptdc::host {

// Changes into -C's folder, making it and its missing parents; stays where
// started without -C. False with *error, naming the folder and the operating
// system's reason, also when no file can be created in the folder: the
// plug-in could write neither its report nor the Cabrillo file there.
bool EnterWorkingFolder(const HostOptions& options, std::string* error);

// The score text on standard output, ending in a line end, before anything
// that follows on standard error.
void PrintScoreText(const std::string& text);

// The summary of a score or export run on standard error: what was passed,
// where the report is, what the plug-in decided; the contest period and
// the operating time; the claimed score after the power multiplier.
void SaySummary(const LogInput& input, const RunCounts& counts, const std::vector<QsoVerdict>& verdicts,
                const std::string& report);

}  // namespace sptdc::host
