// map: the night as an SVG picture.
#include <fstream>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/log_input.h"
#include "host/cli/messages.h"
#include "host/output/night_map.h"

namespace sptdc::host {

int RunMap(const EntryPoints& api, const HostOptions& options) {
  LogInput input;
  std::string error;
  if (!ReadLogInput(options, &input, &error)) return Fail(error);
  std::vector<QsoVerdict> verdicts;
  if (!VerdictsWithoutFiles(api, input, &verdicts, &error)) return Fail(error);
  const std::string title = RunTitle(input);
  std::string svg;
  if (!NightMapSvg(QsoRows(input.log.qsos, verdicts), title, &svg, &error)) return Fail("map: " + error);
  std::ofstream out(options.outputPath, std::ios::binary);
  out << svg;
  out.close();
  if (!out) return Fail("cannot write the map " + options.outputPath);
  return kExitDone;
}

}  // namespace sptdc::host
