#include <algorithm>
#include <tuple>

#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/csv_row.h"

namespace sptdc::host::crosscheck {

namespace {

std::string Count(const LogCheck& log, Verdict verdict) { return std::to_string(CountOf(log, verdict)); }

}  // namespace

std::string PowerColumn(const Entrant& entrant) {
  return std::string(PowerName(entrant.power)) + (entrant.powerAssumed ? " (assumed)" : "");
}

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
  AppendCsvRow({"call",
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
                "nil_caused"},
               &out);
  for (std::size_t i : ResultsOrder(check)) {
    const LogCheck& log = check.logs[i];
    const Entrant& entrant = log.entrant;
    AppendCsvRow({entrant.call,
                  PowerColumn(entrant),
                  entrant.categoryOperator,
                  entrant.checkLog ? "yes" : "no",
                  log.rank > 0 ? std::to_string(log.rank) : "",
                  std::to_string(log.qsos.size()),
                  std::to_string(ScoredQsos(log)),
                  Count(log, Verdict::kDupe),
                  Count(log, Verdict::kNil),
                  Count(log, Verdict::kBustedCall),
                  Count(log, Verdict::kBustedGrid),
                  Count(log, Verdict::kUnique),
                  Count(log, Verdict::kUnverified),
                  Count(log, Verdict::kOutOfPeriod),
                  Count(log, Verdict::kOver14h),
                  std::to_string(InvalidQsos(log)),
                  std::to_string(log.basePoints),
                  std::to_string(log.bonusPoints),
                  std::to_string(log.penaltyPoints),
                  std::to_string(log.totalPoints),
                  MultiplierText(entrant.power),
                  std::to_string(log.finalScore),
                  entrant.claimedScore,
                  std::to_string(log.operatingSeconds / 60),
                  std::to_string(log.clockOffsetMinutes),
                  std::to_string(log.nilCaused)},
                 &out);
  }
  return out;
}

}  // namespace sptdc::host::crosscheck
