// list: one row per QSO with the plug-in's verdict, as a table or CSV.
#include <cstdio>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/log_input.h"
#include "host/cli/messages.h"
#include "host/output/qso_csv.h"
#include "host/output/qso_table.h"
#include "host/platform/platform.h"

namespace sptdc::host {

int RunList(const EntryPoints& api, const HostOptions& options) {
  LogInput input;
  std::string error;
  if (!ReadLogInput(options, &input, &error)) return Fail(error);
  std::vector<QsoVerdict> verdicts;
  // kNothing is enough here, because the table needs only the verdicts and not what the plug-in
  // keeps.
  if (!VerdictsWithoutFiles(api, input, PluginKeeps::kNothing, &verdicts, &error)) return Fail(error);
  std::vector<QsoRow> rows = QsoRows(input.log.qsos, verdicts);
  // Notes about the contest period are added only when the input names a period.
  if (input.hasPeriod) AddPeriodNotes(input.log.qsos, input.period, &rows);
  if (options.csv) {
    // In CSV form, standard output is put in binary mode before the rows are written; the table is
    // printed without this step.
    SetBinaryMode(stdout);
    PrintQsoCsv(rows, stdout);
  } else {
    PrintQsoTable(rows, stdout);
  }
  return kExitDone;
}

}  // namespace sptdc::host
