/*
 * Runs everything after the logs are read. It checks the logs once, fills the counts, then writes
 * results.csv, summary.txt, refused.txt, qsos.csv and the reports and pages into one folder,
 * stopping at the first file or folder that fails. Every file goes through ResultFile, so each
 * failure message names the file and the system's reason. Logs the check refused are left out of
 * qsos.csv, the reports and the pages.
 */
#include "host/crosscheck/crosscheck_run.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/results_site.h"
#include "host/crosscheck/safe_file_name.h"
#include "util/format.h"

namespace sptdc::host::crosscheck {

namespace {

// The crosscheck's one way to write a file: created or emptied, written as
// bytes, closed. False with *error naming the file and the system's reason.
class ResultFile {
 public:
  // Opening creates or truncates the file. A failed open is noticed only at Close.
  explicit ResultFile(const std::filesystem::path& path) : path_(path), out_(path, std::ios::binary) {}

  // Writes to a stream that failed to open or write do nothing; Close reports that failure.
  void Write(const std::string& bytes) {
    out_.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  bool Close(std::string* error) {
    const bool opened = out_.is_open();
    out_.close();
    // Success needs both an opened file and a stream with no write or close failure. Otherwise the
    // message takes its reason from errno.
    if (opened && out_) return true;
    *error = "cannot write " + path_.u8string() + ": " + std::strerror(errno);
    return false;
  }

 private:
  std::filesystem::path path_;
  std::ofstream out_;
};

bool WriteFile(const std::filesystem::path& path, const std::string& bytes, std::string* error) {
  ResultFile file(path);
  file.Write(bytes);
  return file.Close(error);
}

bool MakeFolder(const std::filesystem::path& path, std::string* error) {
  std::error_code fault;
  std::filesystem::create_directories(path, fault);
  // The error code is not tested; a folder that exists afterwards, including one that was already
  // there, counts as success, and fault supplies the reason otherwise.
  if (std::filesystem::is_directory(path)) return true;
  *error = "cannot create the folder " + path.u8string() + ": " + fault.message();
  return false;
}

std::string RefusedText(const std::vector<std::string>& sources, const std::vector<RefusedLog>& unread,
                        const ContestCheck& check) {
  std::string text;
  // Logs refused on reading come first, in the order given, then those the check refused, in log
  // order; sources[i] must name logs[i].
  for (const RefusedLog& log : unread) text += log.source + ": " + log.reason + "\n";
  for (std::size_t i = 0; i < check.logs.size(); ++i) {
    const LogCheck& log = check.logs[i];
    if (log.refusedReason.empty()) continue;
    text += sources[i] + ": " + log.refusedReason;
    // A negative sameCallKept adds nothing; otherwise it indexes the log with the same call that
    // was checked in this one's place.
    if (log.sameCallKept >= 0) text += "; checked: " + sources[log.sameCallKept];
    text += "\n";
  }
  return text;
}

// reports/CALL.txt, and CALL.html and index.html in dir.
bool WriteReports(const std::vector<ContestLog>& logs, const ContestCheck& check,
                  const std::filesystem::path& dir, std::string* error) {
  const std::filesystem::path folder = dir / "reports";
  if (!MakeFolder(folder, error)) return false;
  std::vector<std::size_t> checked;
  std::vector<std::string> calls;
  for (std::size_t i = 0; i < check.logs.size(); ++i) {
    if (!check.logs[i].refusedReason.empty()) continue;
    checked.push_back(i);
    calls.push_back(check.logs[i].entrant.call);
  }
  const std::vector<std::string> names = ReportFileNames(calls);
  const std::vector<std::string> pages = PageFileNames(names);
  // names and pages are indexed by position in checked, so pageOfLog maps them back to log indices
  // and stays empty for refused logs.
  std::vector<std::string> pageOfLog(check.logs.size());
  for (std::size_t k = 0; k < checked.size(); ++k) {
    pageOfLog[checked[k]] = pages[k];
    // The first failing report or page stops the run, leaving the remaining files and index.html
    // unwritten.
    if (!WriteFile(folder / names[k], EntrantReport(logs, check, checked[k]), error)) return false;
    if (!WriteFile(dir / pages[k], EntrantPageHtml(logs, check, checked[k]), error)) return false;
  }
  return WriteFile(dir / "index.html", ResultsIndexHtml(check, pageOfLog), error);
}

bool WriteQsoCsv(const std::vector<ContestLog>& logs, const ContestCheck& check,
                 const std::filesystem::path& path, std::string* error) {
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < check.logs.size(); ++i) {
    if (check.logs[i].refusedReason.empty()) order.push_back(i);
  }
  // Rows come out log by log in byte order of the call.
  std::sort(order.begin(), order.end(), [&check](std::size_t a, std::size_t b) {
    return check.logs[a].entrant.call < check.logs[b].entrant.call;
  });
  const QsoCsv csv(logs, check);
  ResultFile file(path);
  // Each log's rows are written as soon as they are built and then cleared, so memory holds one
  // log's rows at a time; the header goes out with the first log.
  std::string rows = QsoCsv::Header();
  for (std::size_t i : order) {
    csv.AppendRows(i, &rows);
    file.Write(rows);
    rows.clear();
  }
  // When no log was checked, this writes the header alone; otherwise rows is empty here.
  file.Write(rows);
  return file.Close(error);
}

}  // namespace

bool RunCrossCheck(const std::vector<ContestLog>& logs, const std::vector<std::string>& sources,
                   const std::vector<RefusedLog>& unread, const CheckOptions& options,
                   const std::filesystem::path& dir, CrossCheckCounts* counts, std::string* error,
                   const std::function<void(const std::string&)>& progress) {
  // progress may be empty, and say then does nothing.
  const auto say = [&progress](const std::string& step) {
    if (progress) progress(step);
  };
  say(Format("checking %zu logs", logs.size()));
  const ContestCheck check = CheckContest(logs, options);

  // The counts are set before any folder or file is made, so the caller has them even when a write
  // fails.
  const CheckTotals totals = TotalsOf(check);
  *counts = CrossCheckCounts();
  // logsRead counts the logs given here plus those that failed on reading; logsRefused adds the
  // check's refusals to the unread ones.
  counts->logsRead = logs.size() + unread.size();
  counts->logsChecked = totals.logs;
  counts->logsRefused = unread.size() + totals.refused;
  counts->qsoLines = totals.lines;
  counts->verdicts = totals.verdicts;

  if (!MakeFolder(dir, error)) return false;
  say("writing results.csv and summary.txt");
  if (!WriteFile(dir / "results.csv", ResultsCsv(check), error)) return false;
  if (!WriteFile(dir / "summary.txt", SummaryText(check), error)) return false;
  if (!WriteFile(dir / "refused.txt", RefusedText(sources, unread, check), error)) return false;
  say("writing qsos.csv");
  if (!WriteQsoCsv(logs, check, dir / "qsos.csv", error)) return false;
  say(Format("writing %zu reports and pages", counts->logsChecked));
  return WriteReports(logs, check, dir, error);
}

std::string CountsText(const CrossCheckCounts& counts) {
  std::string text = Format("%zu logs read, %zu checked, %zu refused; %zu QSO lines:", counts.logsRead,
                            counts.logsChecked, counts.logsRefused, counts.qsoLines);
  // Verdicts follow their enum order, each with a comma but the last, for example " a 5, b 0, c 1"
  // for three of them.
  for (std::size_t v = 0; v < kVerdictCount; ++v) {
    text += Format(" %s %zu%s", VerdictName(static_cast<Verdict>(v)), counts.verdicts[v],
                   v + 1 < kVerdictCount ? "," : "");
  }
  return text;
}

}  // namespace sptdc::host::crosscheck
