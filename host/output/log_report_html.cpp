/*
 * Builds the report page of one log as one HTML string. LogReportHtml writes the header and its
 * contents links, then six sections in a fixed order, and hands the body to HtmlDocument. A helper
 * here fills each section from the LogReport. The score section turns the plug-in's free score
 * text into a captioned table, paragraphs and a definition list. The verdict, hour, longest and
 * every-QSO tables are HtmlTable objects fed from the same rows. The helpers only read the report
 * and share no state, so the order of the page is the order in which their output is appended.
 */
#include "host/output/log_report_html.h"

#include <algorithm>

#include "host/output/hour_tallies.h"
#include "host/output/html_page.h"
#include "util/ascii.h"
#include "util/format.h"
#include "util/replace_all.h"

namespace sptdc::host {

namespace {

// Every separator ends one part, so n separators give n+1 parts and empty parts are kept: "a\t\tb"
// gives "a", "", "b", and an empty text gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find(separator, start)) != std::string::npos; start = end + 1) {
    parts.push_back(text.substr(start, end - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

// The plug-in's score text in its own words: its first line captions the
// table that its tab-separated lines make (the band rows and the Total),
// "name: value" lines become a definition list, other lines paragraphs.
std::string ScoreTextHtml(const std::string& text) {
  struct Line {
    std::string text;                 // trimmed
    std::vector<std::string> fields;  // its non-empty tab-separated fields, trimmed
  };
  std::vector<Line> lines;
  std::string heading;
  std::vector<const Line*> tableLines;
  // Every line is stored before any pointer into lines is taken below, so the vector never grows
  // while tableLines holds its addresses.
  for (const std::string& raw : Split(text, '\n')) lines.push_back({TrimBlanks(raw), {}});
  for (Line& line : lines) {
    for (const std::string& field : Split(line.text, '\t')) {
      if (!TrimBlanks(field).empty()) line.fields.push_back(TrimBlanks(field));
    }
    // The heading is the first line that is not blank after trimming; blank lines before it are
    // passed over.
    if (heading.empty()) heading = line.text;
    // A line with two or more non-empty fields is a table line, so a line without a tab never is.
    if (line.fields.size() >= 2) tableLines.push_back(&line);
  }
  std::string html;
  // A table needs a header row and at least one more. For "Band\tQSOs\nSSB\t10\nTotal\t10" the
  // first line names the columns, all but the first flagged true, and the last row gets the class
  // "total".
  if (tableLines.size() >= 2) {
    std::vector<HtmlColumn> columns;
    for (std::size_t i = 0; i < tableLines[0]->fields.size(); ++i)
      columns.push_back({tableLines[0]->fields[i], i > 0});
    HtmlTable table(heading, columns);
    for (std::size_t i = 1; i < tableLines.size(); ++i) {
      const std::vector<std::string>& fields = tableLines[i]->fields;
      table.AddRow(std::vector<HtmlCell>(fields.begin(), fields.end()),
                   i + 1 == tableLines.size() ? "total" : "");
    }
    html += table.Html();
  } else {
    tableLines.clear();  // no table: every line stands as text
  }
  std::string terms;
  for (const Line& line : lines) {
    const bool inTable = std::find(tableLines.begin(), tableLines.end(), &line) != tableLines.end();
    // Blank lines and table lines are left out. The heading is left out too when it captions a
    // table; with no table it stays as the first paragraph. Any other line equal to the heading is
    // dropped along with it.
    if (line.text.empty() || inTable || (!tableLines.empty() && line.text == heading)) continue;
    // Only the first colon splits the line, so "Time: 21:30" gives the term "Time" and the value
    // "21:30". Every term goes into one list placed after all the paragraphs.
    const std::size_t colon = line.text.find(':');
    if (colon == std::string::npos) {
      html += "<p>" + HtmlEscaped(line.text) + "</p>\n";
    } else {
      terms += "<dt>" + HtmlEscaped(TrimBlanks(line.text.substr(0, colon))) + "</dt><dd>" +
               HtmlEscaped(TrimBlanks(line.text.substr(colon + 1))) + "</dd>\n";
    }
  }
  if (!terms.empty()) html += "<dl>\n" + terms + "</dl>\n";
  return html;
}

// A kind of verdict as a row's class and filter choice: "no-call" for "no call".
std::string RowKind(QsoVerdict::Kind kind) { return ReplaceAll(VerdictKindName(kind), " ", "-"); }

// The counted and dupe rows always appear, and the dupe row is marked with its kind only when
// there are dupes. One row follows for each rejection reason, and a no-call row only when there is
// one.
std::string VerdictsHtml(const std::vector<QsoRow>& rows) {
  std::vector<QsoVerdict> verdicts;
  for (const QsoRow& row : rows) verdicts.push_back(row.verdict);
  const VerdictCounts counts = CountVerdicts(verdicts);
  HtmlTable table("What the plug-in made of each QSO", {{"Verdict"}, {"QSOs", true}});
  table.AddRow({VerdictKindName(QsoVerdict::kCounted), std::to_string(counts.counted)});
  table.AddRow({VerdictKindName(QsoVerdict::kDupe), std::to_string(counts.dupes)},
               counts.dupes ? RowKind(QsoVerdict::kDupe) : "");
  for (const auto& reason : counts.reasons) {
    table.AddRow({"rejected: " + reason.first, std::to_string(reason.second)},
                 RowKind(QsoVerdict::kRejected));
  }
  if (counts.noCall)
    table.AddRow({"stored without a call (not counted)", std::to_string(counts.noCall)},
                 RowKind(QsoVerdict::kNoCall));
  return table.Html();
}

std::string HoursHtml(const std::vector<QsoRow>& rows) {
  const std::vector<HourTally> hours = HourTallies(rows);
  if (hours.empty()) return "<p>No counted QSO with a valid time.</p>\n";
  // The maxima start at 1, so a column whose tallies are all zero still gives the bars a nonzero
  // scale.
  int maxQsos = 1, maxPoints = 1;
  for (const HourTally& hour : hours) {
    maxQsos = std::max(maxQsos, hour.qsos);
    maxPoints = std::max(maxPoints, hour.points);
  }
  HtmlTable table("Counted QSOs and their points in each clock hour", {{"Hour (UTC)"}, {"QSOs"}, {"Points"}});
  for (const HourTally& hour : hours) {
    table.AddRow({Format("%02d:00", hour.HourOfDay()), HtmlCell::Markup(HtmlBar(hour.qsos, maxQsos, "qsos")),
                  HtmlCell::Markup(HtmlBar(hour.points, maxPoints, "points"))});
  }
  return table.Html();
}

// The caption counts the rows actually listed: a log with four counted QSOs that have a distance
// gets "The 4 longest counted QSOs".
std::string LongestHtml(const std::vector<QsoRow>& rows) {
  const std::vector<const QsoRow*> longest = LongestQsos(rows, kReportLongestQsos);
  if (longest.empty()) return "<p>No counted QSO with a distance.</p>\n";
  HtmlTable table(Format("The %zu longest counted QSOs", longest.size()),
                  {{"Rank", true}, {"Date"}, {"Time"}, {"Call"}, {"Rcvd"}, {"km", true}, {"Points", true}});
  for (std::size_t i = 0; i < longest.size(); ++i) {
    const QsoRow& row = *longest[i];
    table.AddRow({std::to_string(i + 1), row.date, row.time, row.call, row.received, row.KmText(),
                  std::to_string(row.points)});
  }
  return table.Cards().Html();
}

// The Note column appears only when some note is non-empty. When notes is shorter than rows, the
// later rows get an empty cell.
std::string QsosHtml(const LogReport& report) {
  const bool notes = std::any_of(report.notes.begin(), report.notes.end(),
                                 [](const std::string& note) { return !note.empty(); });
  std::vector<HtmlColumn> columns = {{"No.", true}, {"Date"},     {"Time"},         {"Call"},   {"Sent"},
                                     {"Rcvd"},      {"km", true}, {"Points", true}, {"Verdict"}};
  if (notes) columns.push_back({"Note"});
  HtmlTable table("Every QSO in the order the plug-in received it", columns);
  for (std::size_t i = 0; i < report.rows.size(); ++i) {
    const QsoRow& row = report.rows[i];
    std::vector<HtmlCell> cells = {std::to_string(i + 1),
                                   row.date,
                                   row.time,
                                   row.call,
                                   row.sent,
                                   row.received,
                                   row.KmText(),
                                   std::to_string(row.points),
                                   VerdictText(row.verdict)};
    if (notes) cells.push_back(i < report.notes.size() ? report.notes[i] : "");
    // Each row is classed by its verdict kind, such as "no-call", the same way as in the verdict
    // table.
    table.AddRow(cells, RowKind(row.verdict.kind));
  }
  return table.Id("qso-table").Sortable().FilterByKind("QSOs").Cards().Html();
}

}  // namespace

// The nav links point at the ids given to HtmlSection below (score, warnings, map, hours, longest,
// every-qso), so renaming a section means changing its link too. The QSO count in the lead takes
// every row, counted or not.
std::string LogReportHtml(const LogReport& report) {
  std::string body =
      "<header>\n<h1>" + HtmlEscaped(report.title) + "</h1>\n<p class=\"lead\">Log " +
      HtmlEscaped(report.logName) + ", " + std::to_string(report.rows.size()) +
      " QSOs</p>\n<nav aria-label=\"Contents\"><ul>"
      "<li><a href=\"#score\">Score</a></li><li><a href=\"#warnings\">Warnings</a></li>"
      "<li><a href=\"#map\">Map</a></li><li><a href=\"#hours\">Hours</a></li>"
      "<li><a href=\"#longest\">Longest QSOs</a></li><li><a href=\"#every-qso\">Every QSO</a></li>"
      "</ul></nav>\n</header>\n<main>\n";
  std::string score;
  if (!report.claimedScore.empty())
    score += "<p class=\"claimed\">" + HtmlEscaped(report.claimedScore) + "</p>\n";
  // The claimed score comes first when it is given, then the plug-in's score text, then the
  // verdict counts.
  body += HtmlSection("score", "Score", score + ScoreTextHtml(report.scoreText) + VerdictsHtml(report.rows));
  body += HtmlSection("warnings", "Warnings",
                      report.warnings.empty()
                          ? "<p>None.</p>\n"
                          : "<div class=\"warnings\">" + HtmlList(report.warnings) + "</div>\n");
  // mapError is set into a sentence that adds its own full stop, so it should end without one.
  body += HtmlSection(
      "map", "Map",
      report.mapSvg.empty()
          ? "<p>No map: " + HtmlEscaped(report.mapError) + ".</p>\n"
          : HtmlSvgFigure(report.mapSvg,
                          "The night around the own locator: a dot per counted QSO at its bearing "
                          "and distance, coloured by its points, and the QSOs and points of each "
                          "hour. A dot's tooltip names the QSO."));
  body += HtmlSection("hours", "Each hour", HoursHtml(report.rows));
  body += HtmlSection("longest", "Longest QSOs", LongestHtml(report.rows));
  body += HtmlSection("every-qso", "Every QSO", QsosHtml(report));
  body += "</main>\n<footer><p>Made by " + HtmlEscaped(report.generator) +
          ". Distances and points are the scoring plug-in's own.</p></footer>\n";
  return HtmlDocument(report.title, body);
}

}  // namespace sptdc::host
