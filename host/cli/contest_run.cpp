/*
 * Handles the work that score and export share around a plug-in run. EnterWorkingFolder moves into
 * the -C folder and proves a file can be made there before the plug-in is driven. PrintScoreText
 * puts the plug-in's score text on standard output. SummaryOf folds the log input, the run counts
 * and the verdicts into a RunSummary that holds only counts, totals and the period. SaySummary
 * writes that summary to standard error and ends with the two helpers in the anonymous namespace,
 * which give the period and the claimed score.
 */
#include "host/cli/contest_run.h"

#include <cstdio>
#include <filesystem>

#include "host/cli/messages.h"
#include "host/logs/log_warnings.h"
#include "host/output/printable.h"
#include "host/output/qso_rows.h"
#include "host/platform/platform.h"
#include "util/format.h"

namespace sptdc::host {

namespace {

// Says nothing when no period was found. Operating seconds are cut to whole minutes and then
// split, so 30660 seconds gives 511 minutes, shown as 8 h 31 min.
void SayPeriod(const RunSummary& summary) {
  if (!summary.hasPeriod) return;
  const std::int64_t minutes = summary.operatingSeconds / 60;
  std::fprintf(stderr, "sptdc-host: contest period %s to %s UTC; operating time %lld h %02lld min of 14 h\n",
               TimeText(summary.period.start).c_str(), TimeText(summary.period.end).c_str(),
               static_cast<long long>(minutes / 60), static_cast<long long>(minutes % 60));
}

void SayClaimedScore(const RunSummary& summary) {
  const long long points = summary.points;
  // The singular is used only for exactly one point, so zero reads "0 points".
  std::string claimed = Format("claimed %lld %s", points, points == 1 ? "point" : "points");
  const std::string hint =
      Format("--power LOW or QRP multiplies them by %s or %s", PowerMultiplierText(PowerCategory::kLow),
             PowerMultiplierText(PowerCategory::kQrp));
  // Only LOW and QRP show a multiplied product; HIGH and an unknown category show the raw points
  // followed by the hint about --power.
  switch (summary.power) {
    case PowerCategory::kLow:
    case PowerCategory::kQrp:
      claimed +=
          Format(" x %s (%s) = %lld", PowerMultiplierText(summary.power), PowerCategoryName(summary.power),
                 static_cast<long long>(ClaimedScore(points, summary.power)));
      break;
    case PowerCategory::kHigh:
      claimed += " (HIGH); " + hint;
      break;
    case PowerCategory::kUnknown:
      claimed += "; no power category: " + hint;
      break;
  }
  Say(claimed);
  Say("the bonus for working LOW and QRP stations is applied by the sponsor's cross-check of all logs");
}

}  // namespace

bool EnterWorkingFolder(const HostOptions& options, std::string* error) {
  const std::string& directory = options.directory;
  if (!directory.empty()) {
    std::error_code ec;
    // When the path is not a directory, create_directories makes it and its missing parents, and
    // its error code is the one tested next.
    if (!std::filesystem::is_directory(directory, ec)) std::filesystem::create_directories(directory, ec);
    if (ec) {
      *error = "cannot create the folder " + directory + ": " + ec.message();
      return false;
    }
    // The process's folder changes, so every relative path after this point, including the files
    // the plug-in writes, resolves inside it.
    if (!ChangeDirectory(directory)) {
      *error = "cannot change to the folder " + directory;
      return false;
    }
  }
  std::string reason;
  // The write test runs with or without -C, so a folder that cannot be written in fails here,
  // before the plug-in is driven.
  if (!CanCreateFileIn(".", &reason)) {
    *error = "cannot write in the folder " + CurrentDirectory() + ": " + reason;
    return false;
  }
  return true;
}

void PrintScoreText(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  // A line end is added only to non-empty text that lacks one; an empty score text leaves standard
  // output empty.
  if (!text.empty() && text.back() != '\n') std::fputs("\n", stdout);
  // Flushing before the summary goes to standard error keeps the score text ahead of it when both
  // streams share a terminal or file.
  std::fflush(stdout);
}

RunSummary SummaryOf(const LogInput& input, const RunCounts& counts,
                     const std::vector<QsoVerdict>& verdicts) {
  RunSummary summary;
  summary.counts = counts;
  summary.tally = CountVerdicts(verdicts);
  summary.hasPeriod = input.hasPeriod;
  if (input.hasPeriod) {
    summary.period = input.period;
    // Operating time is measured only against a known period; without one, operatingSeconds stays
    // 0.
    summary.operatingSeconds = OperatingTimeOf(input.log.qsos, input.period).seconds;
  }
  summary.points = TotalPoints(input.log.qsos, verdicts);
  summary.power = input.power;
  return summary;
}

void SaySummary(const RunSummary& summary, const std::string& report) {
  const RunCounts& counts = summary.counts;
  std::fprintf(stderr, "sptdc-host: %zu records read, %zu stored, %zu rejected; rejection report: %s\n",
               counts.read, counts.stored, counts.rejected, Printable(report).c_str());
  const VerdictCounts& tally = summary.tally;
  std::fprintf(stderr, "sptdc-host: %zu counted, %zu dupes, %zu rejected", tally.counted, tally.dupes,
               tally.rejected);
  // The part about QSOs without a call appears only when there are any.
  if (tally.noCall) std::fprintf(stderr, ", %zu stored without a call (not counted)", tally.noCall);
  std::fputs("\n", stderr);
  // One indented line for each rejection reason, with its count; the reason text goes through
  // Printable like every other message.
  for (const auto& reason : tally.reasons) {
    std::fprintf(stderr, "sptdc-host:   %zu %s\n", reason.second, Printable(reason.first).c_str());
  }
  if (tally.reportLinesMissing) {
    Warn("the rejection report lacks the lines of " + std::to_string(tally.reportLinesMissing) +
         " QSOs: it could not be written in full (is the disk full?)");
  }
  SayPeriod(summary);
  SayClaimedScore(summary);
}

}  // namespace sptdc::host
