// contest_outputs.h - the texts of the files a contest check writes. Their
// columns and words are a contract: users' scripts read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "host/crosscheck/contest_check.h"

namespace sptdc::host::crosscheck {

// The checked logs in the order of results.csv and summary.txt: by power
// (HIGH, LOW, QRP), operator category and rank, then the check logs; equal
// places by call.
std::vector<std::size_t> ResultsOrder(const ContestCheck& check);

// results.csv: a header row and one row per checked log.
std::string ResultsCsv(const ContestCheck& check);

// qsos.csv: the header row, then each log's rows (every QSO line, in the
// order of the log as written), written log by log.
class QsoCsv {
 public:
  // Gathers every QSO's line in its file, so that a row reads the matched
  // QSO's line from a short array, not from the other log far in memory.
  QsoCsv(const std::vector<ContestLog>& logs, const ContestCheck& check);

  static std::string Header();
  void AppendRows(std::size_t log, std::string* out) const;

 private:
  const std::vector<ContestLog>& logs_;
  const ContestCheck& check_;
  std::vector<std::vector<std::uint64_t>> lines_;  // per log, per QSO
};

// reports/CALL.txt: what happened to one checked log, in words.
std::string EntrantReport(const std::vector<ContestLog>& logs, const ContestCheck& check, std::size_t log);

// The parts of the report that its HTML page (results_site.h) shows too:
// a QSO's time ("2024-12-28 2105", or "no readable time"); why a QSO that
// is not scored lost its points (what the other log says, or what the log
// itself shows); the results row in words, "Name: value" lines.
std::string WhenText(const QsoTime& time);
std::string LossText(const std::vector<ContestLog>& logs, const ContestCheck& check, const LogQso& qso,
                     const QsoCheck& judged, const Entrant& entrant);
std::string EntrantSummary(const LogCheck& log);

// The heading of a log's group in summary.txt: "LOW SINGLE-OP", or
// "Check logs (not ranked)".
std::string CategoryTitle(const Entrant& entrant);

// The notes of a results row: "power assumed HIGH; clock +40 min", or empty.
std::string ResultNotes(const LogCheck& log);

// summary.txt: the period, the results by category, the verdict counts.
std::string SummaryText(const ContestCheck& check);

// The category_power column: "HIGH", "LOW", "QRP", or "HIGH (assumed)" when
// the log's CATEGORY-POWER was missing or another word.
std::string PowerColumn(const Entrant& entrant);

}  // namespace sptdc::host::crosscheck
