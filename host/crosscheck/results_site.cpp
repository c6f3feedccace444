/*
 * Builds the results web site as HTML text: an index page with how the check was run, ranked
 * tables per category and the verdict counts, plus one page per checked log. The helpers turn
 * ContestCheck data into fragments, and ResultsIndexHtml and EntrantPageHtml wrap those fragments
 * in HtmlSection and HtmlDocument. Category tables follow ResultsOrder and start a new table
 * whenever CategoryTitle changes, so that order has to keep each category's logs together. The
 * entrant page reads logs, check.logs and each log's judged qsos in parallel, by the same
 * positions.
 */
#include "host/crosscheck/results_site.h"

#include <array>

#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/contest_time.h"
#include "host/crosscheck/entrant_map.h"
#include "host/output/html_page.h"
#include "util/format.h"

namespace sptdc::host::crosscheck {

namespace {

// Both the href and the text are escaped, so a call holding "<", "&" or a quote cannot break the
// attribute or the markup.
std::string Link(const std::string& href, const std::string& text) {
  return "<a href=\"" + HtmlEscaped(href) + "\">" + HtmlEscaped(text) + "</a>";
}

// "Name: value" lines as a definition list; a line without ": " as its term.
std::string TermsHtml(const std::string& text) {
  std::string html;
  std::size_t start = 0;
  // Only lines ended by '\n' are read, so a last line without one is dropped; callers end every
  // line with "\n" for that reason.
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    std::string line = text.substr(start, end - start);
    // Leading spaces are stripped; on an all-space line find_first_not_of gives npos, erase
    // removes everything, and the line is skipped.
    line.erase(0, line.find_first_not_of(' '));
    if (line.empty()) continue;
    // Example: "Penalty: 3" gives term "Penalty" and value "3"; with no ": ", colon is npos, so
    // the whole line becomes the term and the value is empty.
    const std::size_t colon = line.find(": ");
    html += "<dt>" + HtmlEscaped(line.substr(0, colon)) + "</dt><dd>" +
            (colon == std::string::npos ? std::string() : HtmlEscaped(line.substr(colon + 2))) + "</dd>\n";
  }
  return "<dl>\n" + html + "</dl>\n";
}

std::string RunHtml(const ContestCheck& check) {
  const CheckTotals totals = TotalsOf(check);
  return TermsHtml(
      "Contest period: " + PeriodText(check.start) + "\n" +
      Format("Window: %d minutes\nPenalty: %d\nLogs checked: %zu (%zu check logs)\nQSO lines: %zu\n",
             check.windowMinutes, check.penalty, totals.logs, totals.checkLogs, totals.lines));
}

// Every category uses these eight columns, and only the title changes; ResultsHtml's AddRow
// supplies cells in this order.
HtmlTable CategoryTable(const std::string& title) {
  return HtmlTable(title, {{"Call"},
                           {"Rank", true},
                           {"Final score", true},
                           {"QSOs", true},
                           {"Total points", true},
                           {"Multiplier", true},
                           {"Claimed", true},
                           {"Notes"}});
}

std::string ResultsHtml(const ContestCheck& check, const std::vector<std::string>& pageNames) {
  std::string html;
  std::string title;
  // This untitled table is never emitted: CategoryTitle never returns an empty string, so the
  // first log always replaces it before any row is added.
  HtmlTable table = CategoryTable("");
  for (std::size_t i : ResultsOrder(check)) {
    const LogCheck& log = check.logs[i];
    if (CategoryTitle(log.entrant) != title) {
      // The finished category's table is flushed before the next one starts; the last table is
      // flushed after the loop.
      if (!title.empty()) html += table.Html();
      title = CategoryTitle(log.entrant);
      table = CategoryTable(title);
    }
    // pageNames[i] must exist for each index that ResultsOrder yields. A rank of zero or less
    // shows "-", and the claimed score is shown as the entrant wrote it.
    table.AddRow({HtmlCell::Markup(Link(pageNames[i], log.entrant.call)),
                  log.rank > 0 ? std::to_string(log.rank) : "-", std::to_string(log.finalScore),
                  std::to_string(ScoredQsos(log)), std::to_string(log.totalPoints),
                  MultiplierText(log.entrant.power), log.entrant.claimedScore, ResultNotes(log)});
  }
  if (!title.empty()) html += table.Html();
  // An empty html means ResultsOrder yielded no log at all.
  return html.empty() ? "<p>No log was checked.</p>\n" : html;
}

std::string VerdictsHtml(const ContestCheck& check) {
  // One row for each Verdict value in enum order, zero counts included, so the table always has
  // kVerdictCount rows.
  const std::array<std::size_t, kVerdictCount> verdicts = TotalsOf(check).verdicts;
  HtmlTable table("QSO lines of the checked logs by verdict", {{"Verdict"}, {"QSOs", true}, {"Scored"}});
  for (std::size_t v = 0; v < kVerdictCount; ++v) {
    const Verdict verdict = static_cast<Verdict>(v);
    table.AddRow({VerdictName(verdict), std::to_string(verdicts[v]), IsScored(verdict) ? "yes" : "no"});
  }
  return table.Html();
}

}  // namespace

std::vector<std::string> PageFileNames(const std::vector<std::string>& reportNames) {
  std::vector<std::string> names;
  // Drops the last four characters, the ".txt" that ReportFileNames appends: "K1AB-2.txt" becomes
  // "K1AB-2.html".
  for (const std::string& name : reportNames) names.push_back(name.substr(0, name.size() - 4) + ".html");
  return names;
}

std::string ResultsIndexHtml(const ContestCheck& check, const std::vector<std::string>& pageNames) {
  const std::string body = "<h1>Log check results</h1>\n" + HtmlSection("run", "The check", RunHtml(check)) +
                           HtmlSection("results", "Results", ResultsHtml(check, pageNames)) +
                           HtmlSection("verdicts", "Verdicts", VerdictsHtml(check));
  return HtmlDocument("Log check results", body);
}

std::string EntrantPageHtml(const std::vector<ContestLog>& logs, const ContestCheck& check,
                            std::size_t index) {
  // index picks the same log in logs and in check.logs, and log.qsos[i] judges qsos[i].
  const LogCheck& log = check.logs[index];
  const std::vector<LogQso>& qsos = logs[index].qsos;
  HtmlTable lost("QSOs that lost points",
                 {{"Line", true}, {"Time"}, {"Call"}, {"Verdict"}, {"Why, and the correct call or locator"}});
  HtmlTable uniques("Uniques: the station sent no log and no other log worked it; they keep their points",
                    {{"Line", true}, {"Time"}, {"Call"}, {"Locator received"}});
  bool anyLost = false;
  bool anyUnique = false;
  for (std::size_t i = 0; i < qsos.size(); ++i) {
    const QsoCheck& judged = log.qsos[i];
    const LogQso& qso = qsos[i];
    // Uniques keep their points but are listed apart; ok and unverified QSOs appear in neither
    // table, and every unscored verdict goes to the lost table.
    if (judged.verdict == Verdict::kUnique) {
      anyUnique = true;
      uniques.AddRow({std::to_string(qso.line), WhenText(qso.time), qso.call(), qso.receivedExchange()});
    } else if (!IsScored(judged.verdict)) {
      anyLost = true;
      lost.AddRow({std::to_string(qso.line), WhenText(qso.time), qso.call(), VerdictName(judged.verdict),
                   LossText(logs, check, qso, judged, log.entrant)});
    }
  }
  HtmlTable busted("Your call copied wrong by others: they lose the QSO, yours counts",
                   {{"Their log"}, {"Line", true}, {"Time"}, {"Call they logged"}});
  for (const QsoRef& ref : log.bustedByOthers) {
    // ref.log indexes both logs and check.logs, and ref.qso indexes that log's qsos.
    const LogQso& other = logs[ref.log].qsos[ref.qso];
    busted.AddRow(
        {check.logs[ref.log].entrant.call, std::to_string(other.line), WhenText(other.time), other.call()});
  }
  const std::string none = "<p>None.</p>\n";
  // The back link relies on the name "index.html", which ReportFileNames keeps free of any call's
  // page.
  std::string body = "<p>" + Link("index.html", "All results") + "</p>\n<h1>" +
                     HtmlEscaped("Log check of " + log.entrant.call) + "</h1>\n<p>" +
                     HtmlEscaped("Contest period: " + PeriodText(check.start)) + "</p>\n";
  body += HtmlSection("result", "Result", TermsHtml(EntrantSummary(log)));
  std::string map, noMap;
  // The map is used when EntrantMapSvg returns true; otherwise the reason it wrote into noMap is
  // shown.
  body += HtmlSection("map", "Map",
                      EntrantMapSvg(logs, check, index, &map, &noMap)
                          ? HtmlSvgFigure(map,
                                          "The log's QSOs around its own locator at their bearing and "
                                          "distance: a dot per QSO that keeps its points, coloured by them, "
                                          "and a cross per QSO that lost points. A mark's tooltip names the "
                                          "QSO.")
                          : "<p>No map: " + HtmlEscaped(noMap) + ".</p>\n");
  // The tables are always built; the flags only choose between a table and "None.".
  body += HtmlSection("lost", "QSOs that lost points", anyLost ? lost.Html() : none);
  body += HtmlSection("uniques", "Uniques", anyUnique ? uniques.Html() : none);
  body += HtmlSection("busted-by-others", "Your call copied wrong by others",
                      log.bustedByOthers.empty() ? none : busted.Html());
  // The soapbox section appears only when the entrant sent soapbox text.
  if (!log.entrant.soapbox.empty()) body += HtmlSection("soapbox", "Soapbox", HtmlList(log.entrant.soapbox));
  return HtmlDocument("Log check of " + log.entrant.call, body);
}

}  // namespace sptdc::host::crosscheck
