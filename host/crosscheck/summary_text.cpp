// summary.txt: the whole contest by category, for the sponsor.
#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/contest_time.h"
#include "util/format.h"

namespace sptdc::host::crosscheck {

// Never empty: all check logs share one group whatever their power, and the other logs are grouped
// by power name and operator category.
std::string CategoryTitle(const Entrant& e) {
  if (e.checkLog) return "Check logs (not ranked)";
  return std::string(PowerName(e.power)) + " " +
         (e.categoryOperator.empty() ? "(no CATEGORY-OPERATOR)" : e.categoryOperator);
}

std::string ResultNotes(const LogCheck& log) {
  std::string notes;
  if (log.entrant.powerAssumed) notes += "; power assumed HIGH";
  if (log.clockOffsetMinutes != 0) notes += Format("; clock %+d min", log.clockOffsetMinutes);
  // Each note begins with "; ", so substr(2) removes only the first separator: "power assumed
  // HIGH; clock -5 min".
  return notes.empty() ? notes : notes.substr(2);
}

std::string SummaryText(const ContestCheck& check) {
  const CheckTotals totals = TotalsOf(check);
  std::string out = "Log check\n";
  out += "Contest period: " + PeriodText(check.start) + "\n";
  out += Format("Window %d minutes, penalty %d\n", check.windowMinutes, check.penalty);
  out += Format("Logs checked: %zu (%zu check logs); QSO lines: %zu\nVerdicts:", totals.logs,
                totals.checkLogs, totals.lines);
  for (std::size_t v = 0; v < kVerdictCount; ++v) {
    // Verdicts are separated by commas, and a newline follows the last one.
    out += Format(" %s %zu%s", VerdictName(static_cast<Verdict>(v)), totals.verdicts[v],
                  v + 1 < kVerdictCount ? "," : "\n");
  }
  std::string title;
  for (std::size_t i : ResultsOrder(check)) {
    const LogCheck& log = check.logs[i];
    // A header line is printed each time the title changes along ResultsOrder, as in the HTML
    // index.
    if (CategoryTitle(log.entrant) != title) {
      title = CategoryTitle(log.entrant);
      out += "\n" + title + "\n";
      out += Format("%4s  %-12s %8s %6s %8s %4s %8s  %s\n", "Rank", "Call", "Final", "QSOs", "Total", "x",
                    "Claimed", "Notes");
    }
    // The string from to_string is a temporary that lives until the end of the full expression, so
    // Format still reads it; a rank of zero or less prints "-".
    out +=
        Format("%4s  %-12s %8lld %6zu %8lld %4s %8s", log.rank > 0 ? std::to_string(log.rank).c_str() : "-",
               log.entrant.call.c_str(), static_cast<long long>(log.finalScore), ScoredQsos(log),
               static_cast<long long>(log.totalPoints), MultiplierText(log.entrant.power),
               log.entrant.claimedScore.c_str());
    const std::string notes = ResultNotes(log);
    // Two spaces precede the notes only when there are notes, so a row without notes ends at the
    // claimed column.
    out += (notes.empty() ? notes : "  " + notes) + "\n";
  }
  return out;
}

}  // namespace sptdc::host::crosscheck
