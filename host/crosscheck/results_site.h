// results_site.h - the check's results as pages for a web site: index.html
// with the results by category and every verdict's count, and one page per
// checked log with its report. Self-contained HTML pages (html_page.h) that
// link to each other by relative names, so the folder can be served or
// opened as it is.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/crosscheck/contest_check.h"

namespace sptdc::host::crosscheck {

// The page names of the checked logs: their report file names
// (ReportFileNames) with ".html" for ".txt", so a hostile call's page stays
// inside the folder as its report does.
std::vector<std::string> PageFileNames(const std::vector<std::string>& reportNames);

// index.html: how the check was run (period, window, penalty, logs), the
// results in the order and groups of summary.txt, each call linked to its
// page (pageNames[i] for check.logs[i], empty for a refused log), and the
// count of every verdict.
std::string ResultsIndexHtml(const ContestCheck& check, const std::vector<std::string>& pageNames);

// CALL.html: the report of reports/CALL.txt as a page, with the map of the
// log's QSOs (entrant_map.h).
std::string EntrantPageHtml(const std::vector<ContestLog>& logs, const ContestCheck& check, std::size_t log);

}  // namespace sptdc::host::crosscheck
