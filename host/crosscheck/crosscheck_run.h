// crosscheck_run.h - the whole check as the command runs it: the logs it
// read, checked, and the results written into a folder. The command line
// (options, reading the files, messages, exit status) stays with the program;
// this is everything after the logs are read.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/crosscheck/contest_check.h"

namespace sptdc::host::crosscheck {

// A log the program could not use, named as it was given (its file).
struct RefusedLog {
  std::string source;
  std::string reason;
};

struct CrossCheckCounts {
  std::size_t logsRead = 0;     // every log given: read, or refused on reading
  std::size_t logsChecked = 0;  // check logs included
  std::size_t logsRefused = 0;  // on reading, or by the check (no own call, the same own call)
  std::size_t qsoLines = 0;     // of the checked logs
  std::array<std::size_t, kVerdictCount> verdicts{};
};

// Checks logs (sources[i] names logs[i]) and writes into dir, which is
// created when missing:
//   results.csv, qsos.csv   see contest_outputs.h
//   reports/CALL.txt       one per checked log, named by ReportFileNames
//   index.html, CALL.html  the results and each checked log's report as web
//                          pages (results_site.h), CALL as in reports/
//   summary.txt            the results by category
//   refused.txt            "SOURCE: REASON" per refused log (unread ones
//                          first, in the order given); empty when none
// progress, when set, is called with what is being done next ("checking
// 2000 logs", "writing qsos.csv", ...). Returns false, with *error naming
// the file and the system's reason, when a file or folder cannot be written;
// *counts is filled either way.
bool RunCrossCheck(const std::vector<ContestLog>& logs, const std::vector<std::string>& sources,
                   const std::vector<RefusedLog>& unread, const CheckOptions& options,
                   const std::filesystem::path& dir, CrossCheckCounts* counts, std::string* error,
                   const std::function<void(const std::string&)>& progress = {});

// "2000 logs read, 1998 checked, 2 refused; 400000 QSO lines: ok 351234,
// busted-grid 812, ...": the summary line of a run, every verdict named.
std::string CountsText(const CrossCheckCounts& counts);

}  // namespace sptdc::host::crosscheck
