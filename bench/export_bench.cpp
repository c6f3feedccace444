// What making the export durable costs. HostExport/N runs `sptdc-host
// export` on a generated ADI log of N QSOs (with dupes and rejects), the
// saved header confirmed from standard input: process start, the header
// form, the settings saved, every AddData0, the score text and the Cabrillo
// file. HostExportWithoutSync/N is the same run with the fault shim
// preloaded in its nosync mode, where fsync and fdatasync return at once:
// the difference is what the syncs of the settings file, the Cabrillo file
// and their folders cost.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "synthetic_log.h"

namespace sptdc::bench {
namespace {

void RunExports(benchmark::State& state, const std::string& environment) {
  const std::string& log = SyntheticLogFile(static_cast<int>(state.range(0)));
  const std::string folder = log + ".export";
  std::filesystem::create_directories(folder + "/Plugins");
  const std::string command = environment + " '" SPTDC_HOST_PROGRAM "' -C '" + folder + "' export '" + log +
                              "' <'" SPTDC_ANSWERS_KEEP_ALL_OK "' >/dev/null 2>&1";
  for (auto _ : state) {
    if (std::system(command.c_str()) != 0) state.SkipWithError("sptdc-host export failed");
  }
}

void HostExport(benchmark::State& state) { RunExports(state, ""); }
BENCHMARK(HostExport)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

void HostExportWithoutSync(benchmark::State& state) {
  RunExports(state, "LD_PRELOAD='" SPTDC_FAULT_SHIM "' SPTDC_FAULT=nosync");
}
BENCHMARK(HostExportWithoutSync)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace sptdc::bench
