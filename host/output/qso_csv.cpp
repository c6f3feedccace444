/*
 * Writes the CSV header, then one row per QSO in the same column order, each through CsvRow.
 */
#include "host/output/qso_csv.h"

#include "host/output/csv.h"

namespace sptdc::host {

void PrintQsoCsv(const std::vector<QsoRow>& rows, std::FILE* out) {
  std::fputs(CsvRow({"date", "time", "call", "sent", "received", "km", "points", "verdict", "note"}).c_str(),
             out);
  for (const QsoRow& row : rows) {
    const std::string line = CsvRow({row.date, row.time, row.call, row.sent, row.received, row.KmText(),
                                     std::to_string(row.points), VerdictText(row.verdict), row.note});
    // fwrite writes all of each row's bytes, even a NUL that fputs would stop at.
    std::fwrite(line.data(), 1, line.size(), out);
  }
}

}  // namespace sptdc::host
