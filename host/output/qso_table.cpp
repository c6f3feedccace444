#include "host/output/qso_table.h"

namespace sptdc::host {

void PrintQsoTable(const std::vector<QsoRow>& rows, std::FILE* out) {
  std::fprintf(out, "%-10s %-4s  %-12s %-6s %-6s %5s %3s  %s\n", "Date", "Time", "Call", "Sent", "Rcvd", "km",
               "Pts", "Verdict");
  for (const QsoRow& row : rows) {
    std::fprintf(out, "%-10s %-4s  %-12s %-6s %-6s %5s %3d  %s\n", row.date.c_str(), row.time.c_str(),
                 row.call.c_str(), row.sent.c_str(), row.received.c_str(),
                 row.HasDistance() ? row.KmText().c_str() : "-", row.points,
                 VerdictText(row.verdict).c_str());
  }
  const QsoRow* longest = LongestQso(rows);
  if (longest) {
    std::fprintf(out, "Longest QSO: %s %s %s, %s to %s, %s km, %d points\n", longest->date.c_str(),
                 longest->time.c_str(), longest->call.c_str(), longest->sent.c_str(),
                 longest->received.c_str(), longest->KmText().c_str(), longest->points);
  } else {
    std::fputs("Longest QSO: none counted\n", out);
  }
}

}  // namespace sptdc::host
