// How much memory the host program takes for a large log, against the log's
// size. HostPeakMemory/COMMAND/N runs `sptdc-host COMMAND` once per
// iteration on the generated ADI log of N QSOs (with dupes and rejects) and
// reports the peak resident set of that run (wait4's rusage of the child:
// its own peak, not the benchmark's), the log's size and their ratio. The
// time is reported too, but the figure this measures is memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "synthetic_log.h"

namespace sptdc::bench {
namespace {

// The peak resident set of `sh -c command` and what it waited for, in
// kilobytes; -1 when it did not run or failed.
long PeakKilobytesOf(const std::string& command) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return usage.ru_maxrss;
}

void HostPeakMemory(benchmark::State& state, const char* command) {
  const std::string& log = SyntheticLogFile(static_cast<int>(state.range(0)));
  const std::string folder = log + ".memory";
  std::filesystem::create_directories(folder + "/Plugins");
  const std::string run = "'" SPTDC_HOST_PROGRAM "' -C '" + folder + "' " + command + " '" + log +
                          "' <'" SPTDC_ANSWERS_KEEP_ALL_OK "' >/dev/null 2>&1";
  long peak = 0;
  for (auto _ : state) {
    peak = PeakKilobytesOf(run);
    if (peak < 0) state.SkipWithError(("sptdc-host " + std::string(command) + " failed").c_str());
  }
  const double logMb = static_cast<double>(std::filesystem::file_size(log)) / 1e6;
  const double peakMb = static_cast<double>(peak) * 1024.0 / 1e6;
  state.counters["log_MB"] = logMb;
  state.counters["peak_rss_MB"] = peakMb;
  state.counters["times_log"] = peakMb / logMb;
}
BENCHMARK_CAPTURE(HostPeakMemory, score, "score")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HostPeakMemory, list, "list")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HostPeakMemory, map, "map -o night.svg")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(HostPeakMemory, export, "export")
    ->Arg(100000)
    ->Arg(1000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sptdc::bench
