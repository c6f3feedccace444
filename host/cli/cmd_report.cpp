// report: one log's report as a self-contained HTML page.
#include <fstream>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/log_input.h"
#include "host/cli/messages.h"
#include "host/output/log_report_html.h"
#include "host/output/night_map.h"

namespace sptdc::host {

int RunReport(const EntryPoints& api, const HostOptions& options) {
  LogInput input;
  std::string error;
  if (!ReadLogInput(options, &input, &error)) return Fail(error);
  LogReport report;
  std::vector<QsoVerdict> verdicts;
  if (!VerdictsWithoutFiles(api, input, PluginKeeps::kNothing, &verdicts, &error, &report.scoreText))
    return Fail(error);
  report.title = RunTitle(input);
  report.logName = options.logPath == "-" ? "from standard input" : options.logPath;
  report.warnings = input.warnings;
  report.rows = QsoRows(input.log.qsos, verdicts);
  // A log without a map is still reported; the page says why it has none.
  if (!NightMapSvg(report.rows, report.title, &report.mapSvg, &report.mapError)) report.mapSvg.clear();
  report.generator = "sptdc-host " SPTDC_HOST_VERSION;
  std::ofstream out(options.outputPath, std::ios::binary);
  out << LogReportHtml(report);
  out.close();
  if (!out) return Fail("cannot write the report " + options.outputPath);
  return kExitDone;
}

}  // namespace sptdc::host
