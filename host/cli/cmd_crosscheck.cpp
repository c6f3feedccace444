// crosscheck: the sponsor's check of a whole contest from all its logs,
// written into a folder. No plug-in is loaded: the check judges with the
// plug-in's own locator, distance and points code (host/crosscheck).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/messages.h"
#include "host/crosscheck/contest_time.h"
#include "host/crosscheck/crosscheck_run.h"
#include "host/logs/log_file.h"
#include "host/output/printable.h"

namespace sptdc::host {

namespace {

using Clock = std::chrono::steady_clock;

// The files the arguments name: a file as given, a folder as every regular
// file directly inside it, by name.
std::vector<std::string> LogFiles(const std::vector<std::string>& paths,
                                  std::vector<crosscheck::RefusedLog>* unread) {
  std::vector<std::string> files;
  for (const std::string& path : paths) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) {
      files.push_back(path);
      continue;
    }
    std::vector<std::string> inside;
    for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
      std::error_code kind;
      if (entry.is_regular_file(kind)) inside.push_back(entry.path().string());
    }
    if (error) unread->push_back({path, "cannot read the folder: " + error.message()});
    std::sort(inside.begin(), inside.end());
    files.insert(files.end(), inside.begin(), inside.end());
  }
  return files;
}

double SecondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int RunCrossCheck(const HostOptions& options) {
  const Clock::time_point started = Clock::now();
  // Progress only once a run has taken a second: short runs stay quiet.
  const auto progress = [&](const std::string& step) {
    if (SecondsSince(started) >= 1.0) Say(step);
  };
  std::vector<crosscheck::RefusedLog> unread;
  const std::vector<std::string> files = LogFiles(options.logPaths, &unread);
  std::vector<ContestLog> logs;
  std::vector<std::string> sources;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i % 100 == 0)
      progress("reading " + std::to_string(files.size()) + " logs: " + std::to_string(i) + " read");
    ContestLog log;
    std::string error;
    if (!ReadLogFile(files[i], &log, &error)) {
      unread.push_back({files[i], error});
      continue;
    }
    logs.push_back(std::move(log));
    sources.push_back(files[i]);
  }
  crosscheck::CheckOptions check;
  if (options.hasStart) check.start = crosscheck::ContestSecond(options.start);
  check.windowMinutes = options.windowMinutes;
  check.penalty = options.penalty;
  crosscheck::CrossCheckCounts counts;
  std::string error;
  if (!crosscheck::RunCrossCheck(logs, sources, unread, check, options.outputPath, &counts, &error,
                                 progress)) {
    return Fail(error);
  }
  char took[32];
  std::snprintf(took, sizeof took, "%.1f s", SecondsSince(started));
  Say(crosscheck::CountsText(counts) + "; " + took + "; results in " + Printable(options.outputPath));
  if (counts.logsRefused > 0) {
    Warn(std::to_string(counts.logsRefused) + " logs refused: see " + Printable(options.outputPath) +
         "/refused.txt");
    return kExitNo;
  }
  return kExitDone;
}

}  // namespace sptdc::host
