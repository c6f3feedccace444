// qso_pass.h - a contest run as the logging program makes it: the run
// started, then every QSO handed to the plug-in in the order given, with
// the plug-in's verdict on each.
#pragma once

#include <cstddef>
#include <vector>

#include "host/logs/contest_log.h"
#include "host/run/qso_verdict.h"
#include "host/run/run_settings.h"
#include "loader/entry_points.h"

namespace sptdc::host {

struct RunCounts {
  std::size_t read = 0;
  std::size_t stored = 0;    // AddData0 said 1: counted QSOs and dupes
  std::size_t rejected = 0;  // AddData0 said 0
  std::vector<bool> kept;    // per QSO in the order given: AddData0 said 1
};

// Starts the run (StartRun) and hands every QSO to AddData0, each made into
// AddData0's values only as it goes (QsoInputOf), so that a large log is
// not held twice. *verdicts gets
// the plug-in's verdict on each, from CheckCall0 asked before it, its result
// and the lines it added to the rejection report in the current directory.
RunCounts PassLog(const EntryPoints& api, const RunSettings& settings, const std::vector<LogQso>& qsos,
                  std::vector<QsoVerdict>* verdicts);

}  // namespace sptdc::host
