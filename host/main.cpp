// sptdc-host: checks a Stew Perry log through the scoring plug-in, loaded and
// driven the way the logging program does it.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "cabrillo/cabrillo_log.h"
#include "host/cabrillo_export.h"
#include "host/call_check.h"
#include "host/contest_run.h"
#include "host/export_warnings.h"
#include "host/host_options.h"
#include "host/log_file.h"
#include "host/log_normaliser.h"
#include "host/log_warnings.h"
#include "host/messages.h"
#include "host/night_map.h"
#include "host/platform.h"
#include "host/qso_fields.h"
#include "host/qso_listing.h"
#include "host/scratch_folder.h"
#include "loader/loaded_plugin.h"

namespace sptdc::host {

namespace {

// Exit statuses: 0 when done, 1 for a grid judged not valid, 2 for an error, and 4 for an export
// that wrote no Cabrillo file.
constexpr int kExitDone = 0;
constexpr int kExitNotValid = 1;
constexpr int kExitError = 2;
constexpr int kExitNoCabrillo = 4;

// Prints the message and returns status 2, so callers can write "return Fail(...)".
int Fail(const std::string& message) {
  Say(message);
  return kExitError;
}

// Changes into -C's folder, making it when missing.
bool EnterDirectory(const std::string& directory, std::string* error) {
  // ec collects a failure from either call. The folder is only created when it is not already a
  // directory.
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) std::filesystem::create_directory(directory, ec);
  if (ec) {
    *error = "cannot create the directory " + directory + ": " + ec.message();
    return false;
  }
  if (!ChangeDirectory(directory)) {
    *error = "cannot change to the directory " + directory;
    return false;
  }
  return true;
}

// The summary of a score or export run on standard error: what was passed,
// where the report is, and what the plug-in decided.
void SaySummary(const RunCounts& counts, const std::vector<QsoVerdict>& verdicts, const std::string& report) {
  // counts describe the pass: records read, stored and rejected.
  std::fprintf(stderr, "sptdc-host: %zu records read, %zu stored, %zu rejected; rejection report: %s\n",
               counts.read, counts.stored, counts.rejected, Printable(report).c_str());
  // The verdicts are tallied separately from the counts, by what the plug-in decided for each QSO.
  const VerdictCounts tally = CountVerdicts(verdicts);
  std::fprintf(stderr, "sptdc-host: %zu counted, %zu dupes, %zu rejected", tally.counted, tally.dupes,
               tally.rejected);
  // QSOs stored without a call are mentioned only when there are any.
  if (tally.noCall) std::fprintf(stderr, ", %zu stored without a call (not counted)", tally.noCall);
  std::fputs("\n", stderr);
  // Each rejection reason is printed with how many QSOs it took.
  for (const auto& reason : tally.reasons) {
    std::fprintf(stderr, "sptdc-host:   %zu %s\n", reason.second, Printable(reason.first).c_str());
  }
  if (tally.reportLinesMissing) {
    Warn("the rejection report lacks the lines of " + std::to_string(tally.reportLinesMissing) +
         " QSOs: it could not be written in full (is the disk full?)");
  }
}

// The title joins the station call and the run date as day.month.year.
int WriteMap(const std::vector<QsoRow>& rows, const RunSettings& settings, const std::string& path) {
  std::string svg;
  std::string error;
  const std::string title =
      "SPTDC " + settings.stationCall + ", " + DateTimeOf(settings.runDate, 0).Format("%d.%m.%Y");
  if (!NightMapSvg(rows, title, &svg, &error)) return Fail("map: " + error);
  std::ofstream out(path, std::ios::binary);
  out << svg;
  // Closing before the check lets a failed final write show in the stream's state.
  out.close();
  if (!out) return Fail("cannot write the map " + path);
  return kExitDone;
}

// Help and version need no plug-in. The grid command needs the plug-in but no log. Every other
// command reads the log and passes it through the plug-in.
int Run(const HostOptions& options) {
  if (options.command == Command::kHelp) {
    std::fputs(HostUsage(), stdout);
    return kExitDone;
  }
  const std::string pluginPath =
      options.pluginPath.empty() ? LoadedPlugin::DefaultPath() : options.pluginPath;
  if (options.command == Command::kVersion) {
    // An empty version string means none was found in the library.
    const std::string pluginVersion = LibraryVersion(pluginPath);
    std::printf("sptdc-host %s\nplug-in: %s, %s%s\n", SPTDC_HOST_VERSION, pluginPath.c_str(),
                pluginVersion.empty() ? "no version found" : "version ", pluginVersion.c_str());
    return kExitDone;
  }
  std::string error;
  const std::unique_ptr<LoadedPlugin> plugin = LoadedPlugin::Load(pluginPath, &error);
  if (!plugin) return Fail(error);
  const EntryPoints& api = plugin->api();

  if (options.command == Command::kGrid) {
    const bool valid = IsValidGrid(api, options.gridText);
    std::printf("%s: %s\n", Printable(options.gridText).c_str(), valid ? "valid" : "not valid");
    return valid ? kExitDone : kExitNotValid;
  }

  LogContents log;
  if (!ReadLogFile(options.logPath, &log, &error)) return Fail(error);
  for (const std::string& warning : log.warnings) Warn(warning);
  // --station wins over the log's own call. Both get the same normal form the QSOs' calls have.
  const std::string station = options.station.empty() ? NormalCall(log.ownCall) : NormalCall(options.station);
  std::vector<QsoFields> qsos;
  qsos.reserve(log.records.size());
  for (const AdifRecord& record : log.records) qsos.push_back(QsoFromAdif(record, station));
  // The date is passed only when given on the command line.
  const RunSettings settings = MakeRunSettings(station, options.hasDate ? &options.date : nullptr,
                                               log.records, options.command == Command::kExport);
  for (const std::string& warning : LogWarnings(qsos, settings.stationCall)) Warn(warning);

  std::vector<QsoVerdict> verdicts;
  if (options.command == Command::kScore || options.command == Command::kExport) {
    // -C is entered before any path is built, so the Cabrillo file, settings and report are all
    // relative to that folder.
    if (!options.directory.empty() && !EnterDirectory(options.directory, &error)) return Fail(error);
    const bool exporting = options.command == Command::kExport;
    const std::string cabrilloPath = CurrentDirectory() + CabrilloFileBase(settings.stationCall) + ".cbr";
    // These states are taken before the pass, so that a change afterwards shows what the plug-in
    // wrote.
    const FileState cabrilloBefore = StateOf(cabrilloPath);
    const FileState settingsBefore = StateOf(kSettingsFile);
    // Only an export needs the settings folder. If it cannot be made, there is a warning and the
    // run goes on.
    const bool settingsFolder = exporting && MakeSettingsFolder(&error);
    if (exporting && !settingsFolder) Warn(error);
    const RunCounts counts = PassLog(api, settings, qsos, &verdicts);
    if (exporting) {
      for (const std::string& warning : ExportWarnings(qsos, counts.kept, log.numbers)) Warn(warning);
    }
    std::string text = ScoreText(api);
    // A final newline is added, so the summary on standard error starts on a line of its own.
    if (!text.empty() && text.back() != '\n') text += '\n';
    std::fputs(text.c_str(), stdout);
    // The summary follows the score text on a terminal too.
    std::fflush(stdout);
    SaySummary(counts, verdicts, CurrentDirectory() + RejectionReportOf(settings));
    if (!exporting) return kExitDone;
    const FileState settingsAfter = StateOf(kSettingsFile);
    // HeaderConfirmed judges from the score text, the stored count and the settings file's states
    // whether the header answers were confirmed.
    const bool confirmed = HeaderConfirmed(text, counts.stored, settingsBefore, settingsAfter);
    // The plug-in says nothing when the settings cannot be saved.
    if (confirmed && settingsFolder && settingsAfter == settingsBefore) {
      Warn(std::string("the header answers could not be saved in ") + kSettingsFile +
           "; this export used them all the same");
    }
    // Whether the Cabrillo file was written is judged from its state before and after the pass.
    const ExportOutcome outcome = JudgeExport(cabrilloPath, cabrilloBefore, StateOf(cabrilloPath), confirmed,
                                              HeaderFormReadsStandardInput());
    Say(outcome.line);
    // Status 4 tells a caller that the export produced no Cabrillo file.
    return outcome.written ? kExitDone : kExitNoCabrillo;
  }

  std::vector<QsoRow> rows;
  {
    // The scratch folder lasts only for this block, so the pass and the call check run inside it.
    // The rows are built before it goes away.
    const ScratchFolder scratch;
    if (!scratch.ok()) return Fail(scratch.error());
    PassLog(api, settings, qsos, &verdicts);
    if (options.command == Command::kCheck) {
      // The call, band and mode get the same normal forms as the log's QSOs, because the plug-in
      // compares them byte for byte.
      const std::string call = NormalCall(options.call);
      const std::string band = NormalBand(options.band);
      const std::string mode = NormalCall(options.mode);
      const CallCheckAnswer answer = CheckCallAnswer(api, call, band, mode);
      // Status 2 from the check means the plug-in's answer was not one the host understood.
      if (answer.exitStatus == kExitError) return Fail("the plug-in gave " + answer.words);
      std::printf("%s on %s %s: %s\n", Printable(call).c_str(), Printable(band).c_str(),
                  Printable(mode).c_str(), answer.words.c_str());
      return answer.exitStatus;
    }
    rows = QsoRows(qsos, verdicts);
  }
  if (options.command == Command::kList) {
    if (options.csv) {
      // Binary mode keeps the CSV's line ends as PrintQsoCsv writes them.
      SetBinaryMode(stdout);
      PrintQsoCsv(rows, stdout);
    } else {
      PrintQsoTable(rows, stdout);
    }
    return kExitDone;
  }
  // The remaining command writes the night map to the output path.
  return WriteMap(rows, settings, options.outputPath);
}

}  // namespace

}  // namespace sptdc::host

// The arguments skip the program's name. Any std::exception that escapes ends the run with status
// 2.
int main(int argc, char** argv) {
  using namespace sptdc::host;
  try {
    HostOptions options;
    std::string error;
    if (!ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc), &options, &error)) {
      Say(error);
      std::fputs("Try 'sptdc-host --help'.\n", stderr);
      return kExitError;
    }
    return Run(options);
  } catch (const std::exception& e) {
    return Fail(std::string("stopped: ") + e.what());
  }
}
