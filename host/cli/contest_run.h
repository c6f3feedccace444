// contest_run.h - what score and export share: the working folder the
// plug-in writes its files in, and what the operator is shown after the
// run.
#pragma once

#include <string>
#include <vector>

#include "host/cli/options.h"
#include "host/run/qso_pass.h"

namespace sptdc::host {

// Changes into -C's folder, making it when missing; stays where started
// without -C. False with *error.
bool EnterWorkingFolder(const HostOptions& options, std::string* error);

// The score text on standard output, ending in a line end, before anything
// that follows on standard error.
void PrintScoreText(const std::string& text);

// The summary of a score or export run on standard error: what was passed,
// where the report is, and what the plug-in decided.
void SaySummary(const RunCounts& counts, const std::vector<QsoVerdict>& verdicts, const std::string& report);

}  // namespace sptdc::host
