/*
 * Writes the results CSV: a header row, then one row for each log that was not refused, in the
 * order ResultsOrder gives. Each row carries the log's category, its rank, its counts by verdict,
 * its points and its final score. The header is built in its own scope, so its CsvRow ends before
 * the first data row starts. The data cells must follow the header's column order one for one.
 */
#include <algorithm>
#include <tuple>

#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/csv_row.h"

namespace sptdc::host::crosscheck {

std::string PowerColumn(const Entrant& entrant) {
  return std::string(PowerName(entrant.power)) + (entrant.powerAssumed ? " (assumed)" : "");
}

// The tuple orders logs by checkLog first, so ranked logs (false) come before check logs (true).
// Then come power, operator category and rank. The call breaks ties, so logs that share a rank are
// sorted by call. std::cref keeps the two strings in the tuple as references.
std::vector<std::size_t> ResultsOrder(const ContestCheck& check) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < check.logs.size(); ++i) {
    if (check.logs[i].refusedReason.empty()) order.push_back(i);
  }
  const auto key = [&check](std::size_t i) {
    const LogCheck& log = check.logs[i];
    return std::make_tuple(log.entrant.checkLog, log.entrant.power, std::cref(log.entrant.categoryOperator),
                           log.rank, std::cref(log.entrant.call));
  };
  std::sort(order.begin(), order.end(), [&key](std::size_t a, std::size_t b) { return key(a) < key(b); });
  return order;
}

std::string ResultsCsv(const ContestCheck& check) {
  std::string out;
  {
    CsvRow header(&out);
    for (const char* column : {"call",
                               "category_power",
                               "category_operator",
                               "check_log",
                               "rank",
                               "qsos_claimed",
                               "qsos_scored",
                               "dupes",
                               "nil",
                               "busted_call",
                               "busted_grid",
                               "unique",
                               "unverified",
                               "out_of_period",
                               "over_14h",
                               "invalid",
                               "base_points",
                               "bonus_points",
                               "penalty_points",
                               "total_points",
                               "multiplier",
                               "final_score",
                               "claimed_score",
                               "operating_minutes",
                               "clock_offset_min",
                               "nil_caused"}) {
      header.Text(column);
    }
  }
  for (std::size_t i : ResultsOrder(check)) {
    const LogCheck& log = check.logs[i];
    const Entrant& entrant = log.entrant;
    CsvRow row(&out);
    row.Text(entrant.call).Text(PowerColumn(entrant)).Text(entrant.categoryOperator);
    // The rank cell is left empty when the rank is not positive.
    row.Text(entrant.checkLog ? "yes" : "no").NumberIf(log.rank > 0, log.rank);
    row.Number(static_cast<std::int64_t>(log.qsos.size())).Number(static_cast<std::int64_t>(ScoredQsos(log)));
    // This order must match the header's columns from dupes to over_14h. Ok QSOs get no column of
    // their own; they are counted in qsos_scored.
    for (Verdict verdict :
         {Verdict::kDupe, Verdict::kNil, Verdict::kBustedCall, Verdict::kBustedGrid, Verdict::kUnique,
          Verdict::kUnverified, Verdict::kOutOfPeriod, Verdict::kOver14h}) {
      row.Number(static_cast<std::int64_t>(CountOf(log, verdict)));
    }
    row.Number(static_cast<std::int64_t>(InvalidQsos(log)));
    row.Number(log.basePoints).Number(log.bonusPoints).Number(log.penaltyPoints).Number(log.totalPoints);
    row.Text(MultiplierText(entrant.power)).Number(log.finalScore).Text(entrant.claimedScore);
    // The division truncates operating time to whole minutes: 1799 s gives 29.
    row.Number(log.operatingSeconds / 60).Number(log.clockOffsetMinutes);
    row.Number(static_cast<std::int64_t>(log.nilCaused));
  }
  return out;
}

}  // namespace sptdc::host::crosscheck
