// contest_run.h - what score and export share: the working folder the
// plug-in writes its files in, and what the operator is shown after the
// run.
#pragma once

#include <cstdint>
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

// What the summary of a score or export run says, gathered from the typed
// log and the verdicts, which can then be let go before the plug-in's score
// request (an export's file text is then the largest thing in memory).
struct RunSummary {
  RunCounts counts;
  VerdictCounts tally;
  bool hasPeriod = false;
  ContestPeriod period;               // when hasPeriod
  std::int64_t operatingSeconds = 0;  // when hasPeriod
  long long points = 0;               // what the counted QSOs claim
  PowerCategory power = PowerCategory::kUnknown;
};

RunSummary SummaryOf(const LogInput& input, const RunCounts& counts, const std::vector<QsoVerdict>& verdicts);

// The summary on standard error: what was passed, where the report is, what
// the plug-in decided; the contest period and the operating time; the
// claimed score after the power multiplier.
void SaySummary(const RunSummary& summary, const std::string& report);

}  // namespace sptdc::host
