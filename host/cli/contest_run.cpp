#include "host/cli/contest_run.h"

#include <cstdio>
#include <filesystem>

#include "host/cli/messages.h"
#include "host/output/printable.h"
#include "host/platform/platform.h"

namespace sptdc::host {

bool EnterWorkingFolder(const HostOptions& options, std::string* error) {
  const std::string& directory = options.directory;
  if (directory.empty()) return true;
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) std::filesystem::create_directory(directory, ec);
  if (ec) {
    *error = "cannot create the directory " + directory + ": " + ec.message();
    return false;
  }
  if (!ChangeDirectory(directory)) {
    *error = "cannot change to the directory " + directory;
    return false;
  }
  return true;
}

void PrintScoreText(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  if (!text.empty() && text.back() != '\n') std::fputs("\n", stdout);
  std::fflush(stdout);
}

void SaySummary(const RunCounts& counts, const std::vector<QsoVerdict>& verdicts, const std::string& report) {
  std::fprintf(stderr, "sptdc-host: %zu records read, %zu stored, %zu rejected; rejection report: %s\n",
               counts.read, counts.stored, counts.rejected, Printable(report).c_str());
  const VerdictCounts tally = CountVerdicts(verdicts);
  std::fprintf(stderr, "sptdc-host: %zu counted, %zu dupes, %zu rejected", tally.counted, tally.dupes,
               tally.rejected);
  if (tally.noCall) std::fprintf(stderr, ", %zu stored without a call (not counted)", tally.noCall);
  std::fputs("\n", stderr);
  for (const auto& reason : tally.reasons) {
    std::fprintf(stderr, "sptdc-host:   %zu %s\n", reason.second, Printable(reason.first).c_str());
  }
  if (tally.reportLinesMissing) {
    Warn("the rejection report lacks the lines of " + std::to_string(tally.reportLinesMissing) +
         " QSOs: it could not be written in full (is the disk full?)");
  }
}

}  // namespace sptdc::host
