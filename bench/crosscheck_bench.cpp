// The contest check of a whole generated contest (tests/support's
// generator: about 200 QSO lines per log, every kind of error injected).
//
// CrossCheck/N: CheckContest of N logs already in memory as typed logs: the
//   clock offsets, matching, verdicts, points and ranks; the contest is
//   generated once per N, outside the timing.
// CrossCheckRun/N: the same and the whole results folder written (results,
//   qsos.csv, summary, refused, one report per log, the web site) into a
//   temporary folder.
// ResultsSite/N: the web site of that folder alone, made in memory: index.html
//   and each log's page with its map, from a check done outside the timing.
// Each reports the QSO lines, the process's peak resident memory so far
// (getrusage; the sizes run from small to large, and the contest of the
// previous size is freed first, so the peak after N is that of holding and
// checking N) and the resident memory of the generated logs before the check.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "host/crosscheck/contest_check.h"
#include "host/crosscheck/crosscheck_run.h"
#include "host/crosscheck/results_site.h"
#include "support/contest_generator.h"

namespace sptdc::bench {
namespace {

double PeakRssMib() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

double CurrentRssMib() {
  long pages = 0;
  long resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The contest of the last size asked for; the one before is freed first.
const testing::GeneratedContest& Contest(std::size_t logs) {
  static std::unique_ptr<testing::GeneratedContest> contest;
  static std::size_t size = 0;
  if (!contest || size != logs) {
    contest.reset();
    testing::ContestPlan plan;
    plan.logs = logs;
    contest = std::make_unique<testing::GeneratedContest>(testing::GenerateContest(plan));
    size = logs;
  }
  return *contest;
}

std::size_t Lines(const testing::GeneratedContest& contest) {
  std::size_t lines = 0;
  for (const host::ContestLog& log : contest.logs) lines += log.qsos.size();
  return lines;
}

void CrossCheck(benchmark::State& state) {
  const testing::GeneratedContest& contest = Contest(static_cast<std::size_t>(state.range(0)));
  const double logsRss = CurrentRssMib();
  for (auto _ : state) {
    const host::crosscheck::ContestCheck check = host::crosscheck::CheckContest(contest.logs, {});
    benchmark::DoNotOptimize(check.logs.data());
  }
  state.counters["qso_lines"] = static_cast<double>(Lines(contest));
  state.counters["logs_rss_MiB"] = logsRss;
  state.counters["peak_rss_MiB"] = PeakRssMib();
}
// The least of the repetitions too: on a shared machine it is the run that
// other work disturbed least.
double Least(const std::vector<double>& values) { return *std::min_element(values.begin(), values.end()); }

BENCHMARK(CrossCheck)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Least);

void CrossCheckRun(benchmark::State& state) {
  const testing::GeneratedContest& contest = Contest(static_cast<std::size_t>(state.range(0)));
  std::vector<std::string> sources;
  for (const host::ContestLog& log : contest.logs) sources.push_back(log.ownCall + ".cbr");
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("sptdc-crosscheck-bench-" + std::to_string(getpid()));
  for (auto _ : state) {
    host::crosscheck::CrossCheckCounts counts;
    std::string error;
    if (!host::crosscheck::RunCrossCheck(contest.logs, sources, {}, {}, dir, &counts, &error)) {
      state.SkipWithError(error.c_str());
    }
  }
  std::filesystem::remove_all(dir);
  state.counters["qso_lines"] = static_cast<double>(Lines(contest));
  state.counters["peak_rss_MiB"] = PeakRssMib();
}
BENCHMARK(CrossCheckRun)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Least);

void ResultsSite(benchmark::State& state) {
  const testing::GeneratedContest& contest = Contest(static_cast<std::size_t>(state.range(0)));
  const host::crosscheck::ContestCheck check = host::crosscheck::CheckContest(contest.logs, {});
  std::vector<std::string> pageNames;
  for (const host::crosscheck::LogCheck& log : check.logs) pageNames.push_back(log.entrant.call + ".html");
  std::size_t bytes = 0;
  for (auto _ : state) {
    bytes = host::crosscheck::ResultsIndexHtml(check, pageNames).size();
    for (std::size_t log = 0; log < check.logs.size(); ++log) {
      bytes += host::crosscheck::EntrantPageHtml(contest.logs, check, log).size();
    }
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["site_MiB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
  state.counters["peak_rss_MiB"] = PeakRssMib();
}
BENCHMARK(ResultsSite)
    ->Arg(2000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->ComputeStatistics("min", Least);

}  // namespace
}  // namespace sptdc::bench
