#include <algorithm>

#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/contest_time.h"
#include "host/crosscheck/csv_row.h"
#include "host/crosscheck/locator.h"

namespace sptdc::host::crosscheck {

namespace {

std::string NumberOrEmpty(int value) { return value != 0 ? std::to_string(value) : std::string(); }

}  // namespace

std::string QsoCsvHeader() {
  std::string out;
  AppendCsvRow({"log", "line", "date", "time", "call", "sent_grid", "rcvd_grid", "km", "base_points",
                "factor", "points", "verdict", "correct", "matched_log", "matched_line", "time_diff_min"},
               &out);
  return out;
}

void AppendQsoCsvRows(const std::vector<ContestLog>& logs, const ContestCheck& check, std::size_t log,
                      std::string* out) {
  const std::vector<LogQso>& qsos = logs[log].qsos;
  const LogCheck& result = check.logs[log];
  // The typed log holds its QSOs in time order; the rows follow the file.
  std::vector<std::size_t> order(qsos.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&qsos](std::size_t a, std::size_t b) { return qsos[a].number < qsos[b].number; });
  std::vector<std::string> row;
  for (std::size_t i : order) {
    const LogQso& qso = qsos[i];
    const QsoCheck& judged = result.qsos[i];
    const std::int64_t second = qso.time.state == QsoTime::kValid ? ContestSecond(qso.time) : 0;
    row.assign({result.entrant.call, std::to_string(qso.line),
                qso.time.hasDate ? DateText(DayNumber(qso.time.date) * kSecondsPerDay) : "",
                qso.time.state == QsoTime::kValid ? TimeText(second) : "", qso.call,
                SentLocatorOf(result.entrant, qso), NormalLocator(qso.receivedExchange),
                judged.km >= 0 ? std::to_string(static_cast<long long>(judged.km)) : "",
                std::to_string(judged.basePoints), NumberOrEmpty(judged.factor),
                std::to_string(judged.points), VerdictName(judged.verdict), judged.correct,
                judged.matched ? check.logs[judged.match.log].entrant.call : "",
                judged.matched ? std::to_string(logs[judged.match.log].qsos[judged.match.qso].line) : "",
                judged.matched ? std::to_string(FloorDivide(judged.timeDiffSeconds + 30, 60)) : ""});
    AppendCsvRow(row, out);
  }
}

}  // namespace sptdc::host::crosscheck
