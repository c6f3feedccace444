// map: the night as an SVG picture.
#include <cerrno>
#include <cstdio>
#include <cstring>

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
  if (!VerdictsWithoutFiles(api, input, PluginKeeps::kNothing, &verdicts, &error)) return Fail(error);
  const std::string title = RunTitle(input);
  const std::vector<QsoRow> rows = QsoRows(input.log.qsos, verdicts);
  // The rows hold what the map shows: the typed log and the verdicts are
  // let go before the picture's text is made.
  input.log.qsos = std::vector<LogQso>();
  verdicts = std::vector<QsoVerdict>();
  std::string svg;
  if (!NightMapSvg(rows, title, &svg, &error)) return Fail("map: " + error);
  errno = 0;
  std::FILE* out = std::fopen(options.outputPath.c_str(), "wb");
  bool written = out && std::fwrite(svg.data(), 1, svg.size(), out) == svg.size();
  int fault = errno;
  if (out && std::fclose(out) != 0 && written) {
    written = false;
    fault = errno;
  }
  if (!written)
    return Fail("cannot write the map " + options.outputPath + ": " + std::strerror(fault ? fault : EIO));
  return kExitDone;
}

}  // namespace sptdc::host
