// log_report_html.h - the report of one log as one self-contained HTML5
// page (html_page.h): the plug-in's score text as a table, the claimed
// score and the host's warnings, the night map, the QSOs and points of each
// hour, the longest QSOs, and every QSO with its verdict and note.
#pragma once

#include <string>
#include <vector>

#include "host/output/qso_rows.h"

namespace sptdc::host {

struct LogReport {
  std::string title;      // "SPTDC K1ZZT, 28.12.2024": the page's title and heading
  std::string logName;    // the log as the command line named it
  std::string scoreText;  // the plug-in's score text, lines ending in "\n"
  // The claimed final score in one line (with the power multiplier, where
  // the host works it out); no such line when empty.
  std::string claimedScore;
  std::vector<std::string> warnings;  // the host's warnings about the log, in the order said
  std::vector<QsoRow> rows;
  // A note per row of rows ("outside the contest period"); may be shorter
  // than rows. The QSO table has a Note column when any note is given.
  std::vector<std::string> notes;
  std::string mapSvg;  // the night map's SVG document, or empty with mapError saying why
  std::string mapError;
  std::string generator;  // the program and version named at the foot
};

// The longest QSOs the page lists.
constexpr std::size_t kReportLongestQsos = 10;

std::string LogReportHtml(const LogReport& report);

}  // namespace sptdc::host
