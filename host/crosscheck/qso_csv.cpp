/*
 * Writes the per-QSO CSV of a check: a header row, then, for each log, one row per QSO line in the
 * order of the file. The constructor keeps references to the logs and the check. It also records
 * each log's file line numbers by QSO index, so a matched QSO's row can name the line in the other
 * log. Each row is written through a CsvRow on the output string, and its cells follow the
 * header's column order.
 */
#include <algorithm>

#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/contest_time.h"
#include "host/crosscheck/csv_row.h"
#include "host/crosscheck/locator.h"

namespace sptdc::host::crosscheck {

// lines_[log][q] is the file line of logs[log].qsos[q]. It is read only for the matched columns.
QsoCsv::QsoCsv(const std::vector<ContestLog>& logs, const ContestCheck& check)
    : logs_(logs), check_(check), lines_(logs.size()) {
  for (std::size_t log = 0; log < logs.size(); ++log) {
    for (const LogQso& qso : logs[log].qsos) lines_[log].push_back(qso.line);
  }
}

std::string QsoCsv::Header() {
  std::string out;
  CsvRow header(&out);
  for (const char* column :
       {"log", "line", "date", "time", "call", "sent_grid", "rcvd_grid", "km", "base_points", "factor",
        "points", "verdict", "correct", "matched_log", "matched_line", "time_diff_min"}) {
    header.Text(column);
  }
  return out;
}

void QsoCsv::AppendRows(std::size_t log, std::string* out) const {
  const std::vector<LogQso>& qsos = logs_[log].qsos;
  const LogCheck& result = check_.logs[log];
  // The typed log holds its QSOs in time order; the rows follow the file.
  std::vector<std::size_t> order(qsos.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // The sort acts on an index vector and leaves qsos untouched, so i still indexes both qsos and
  // result.qsos.
  std::sort(order.begin(), order.end(),
            [&qsos](std::size_t a, std::size_t b) { return qsos[a].number < qsos[b].number; });
  for (std::size_t i : order) {
    const LogQso& qso = qsos[i];
    const QsoCheck& judged = result.qsos[i];
    const bool timed = qso.time.state == QsoTime::kValid;
    CsvRow row(out);
    row.Text(result.entrant.call).Number(static_cast<std::int64_t>(qso.line));
    // The date cell needs only a date. The time cell stays empty unless the whole time is valid.
    row.Text(qso.time.hasDate ? DateText(DayNumber(qso.time.date) * kSecondsPerDay) : "");
    row.Text(timed ? TimeText(ContestSecond(qso.time)) : "").Text(qso.call());
    row.Text(SentLocatorOf(result.entrant, qso)).Text(NormalLocator(std::string(qso.receivedExchange())));
    // A negative km (no distance) and a zero factor (not scored) leave their cells empty instead
    // of writing a number.
    row.NumberIf(judged.km >= 0, judged.km).Number(judged.basePoints);
    row.NumberIf(judged.factor != 0, judged.factor).Number(judged.points);
    row.Text(VerdictName(judged.verdict)).Text(CorrectOf(check_, judged));
    if (judged.matched) {
      row.Text(check_.logs[judged.match.log].entrant.call);
      row.Number(static_cast<std::int64_t>(lines_[judged.match.log][judged.match.qso]));
      // Rounds to the nearest minute by adding 30 seconds and flooring: 89 s gives 119/60 = 1, -31
      // s gives -1/60 = -1, and -30 s gives 0.
      row.Number(FloorDivide(judged.timeDiffSeconds + 30, 60));
    } else {
      // Three empty cells keep every row as wide as the header.
      row.Text("").Text("").Text("");
    }
  }
}

}  // namespace sptdc::host::crosscheck
