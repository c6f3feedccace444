#include "host/output/qso_table.h"

#include <algorithm>

#include "host/output/printable.h"

namespace sptdc::host {

namespace {

// The verdict column, and after it the note where a row has one: its width
// is the widest verdict's when some row has a note, else the column is the
// line's last and unpadded.
std::string VerdictAndNote(const std::string& verdict, const std::string& note, int width) {
  if (note.empty()) return verdict;
  return verdict + std::string(std::size_t(std::max(0, width - int(verdict.size()))), ' ') + "  " + note;
}

}  // namespace

void PrintQsoTable(const std::vector<QsoRow>& rows, std::FILE* out) {
  const bool notes =
      std::any_of(rows.begin(), rows.end(), [](const QsoRow& row) { return !row.note.empty(); });
  int width = int(sizeof "Verdict" - 1);
  for (const QsoRow& row : rows) width = std::max(width, int(Printable(VerdictText(row.verdict)).size()));
  std::fprintf(out, "%-10s %-4s  %-12s %-6s %-6s %5s %3s  %s\n", "Date", "Time", "Call", "Sent", "Rcvd", "km",
               "Pts", VerdictAndNote("Verdict", notes ? "Note" : "", width).c_str());
  // Every text from the log or the plug-in is shown Printable: the table
  // goes to a terminal.
  for (const QsoRow& row : rows) {
    std::fprintf(out, "%-10s %-4s  %-12s %-6s %-6s %5s %3d  %s\n", row.date.c_str(), row.time.c_str(),
                 Printable(row.call).c_str(), Printable(row.sent).c_str(), Printable(row.received).c_str(),
                 row.HasDistance() ? row.KmText().c_str() : "-", row.points,
                 VerdictAndNote(Printable(VerdictText(row.verdict)), row.note, width).c_str());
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
