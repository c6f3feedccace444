#include "host/output/qso_table.h"

#include "host/output/printable.h"

namespace sptdc::host {

void PrintQsoTable(const std::vector<QsoRow>& rows, std::FILE* out) {
  std::fprintf(out, "%-10s %-4s  %-12s %-6s %-6s %5s %3s  %s\n", "Date", "Time", "Call", "Sent", "Rcvd", "km",
               "Pts", "Verdict");
  // Every text from the log or the plug-in is shown Printable: the table
  // goes to a terminal.
  for (const QsoRow& row : rows) {
    std::fprintf(out, "%-10s %-4s  %-12s %-6s %-6s %5s %3d  %s\n", row.date.c_str(), row.time.c_str(),
                 Printable(row.call).c_str(), Printable(row.sent).c_str(), Printable(row.received).c_str(),
                 row.HasDistance() ? row.KmText().c_str() : "-", row.points,
                 Printable(VerdictText(row.verdict)).c_str());
  }
  const QsoRow* longest = LongestQso(rows);
  if (longest) {
    std::fprintf(out, "Longest QSO: %s %s %s, %s to %s, %s km, %d points\n", longest->date.c_str(),
                 longest->time.c_str(), Printable(longest->call).c_str(), Printable(longest->sent).c_str(),
                 Printable(longest->received).c_str(), longest->KmText().c_str(), longest->points);
  } else {
    std::fputs("Longest QSO: none counted\n", out);
  }
}

}  // namespace sptdc::host
