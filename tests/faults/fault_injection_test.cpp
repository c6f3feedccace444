// A whole export of sptdc-host, with the plug-in's file operations failing
// or the process dying at each step in turn (support/fault_shim.c numbers the
// steps). What an operator must be able to rely on afterwards: the Cabrillo
// log and the settings file are each the old or the new file, complete; the
// rejection report holds whole lines; no temporary file is left behind by a
// failure; the host says truthfully whether the Cabrillo file was written;
// and after a crash the next run produces the same files as a clean one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "faults/export_files.h"
#include "faults/host_run.h"
#include "support/temp_dir.h"

namespace sptdc::testing {
namespace {

namespace fs = std::filesystem;

// An operator's files from an earlier export, different from what this one writes.
const char kOldCabrillo[] =
    "START-OF-LOG: 3.0\r\nCALLSIGN: K1ZZT\r\nCONTEST: SPTDC\r\nNAME: Old Name\r\n"
    "QSO:  1830 CW 2023-12-27 2200 K1ZZT         599 FN42   W1AW          599 FN31\r\nEND-OF-LOG:\r\n";
const char kOldSettings[] = "[Settings]\r\nName=Old Name\r\n";
const char kPlanted[] = "a temporary file of an earlier run\n";

enum class Start { kOldFiles, kEmptyFolder };
enum class Fault { kDiskFull, kCrash };

const char* Name(Start start) { return start == Start::kOldFiles ? "old files" : "empty folder"; }
const char* Name(Fault fault) { return fault == Fault::kDiskFull ? "disk full (enospc)" : "crash (kill)"; }

// Gives the files of the folder an old time stamp: the host tells a written
// Cabrillo file by its size and time, and a run that writes the same bytes
// within the same clock tick as the last would look like no write at all.
void AgeFiles(const fs::path& folder) {
  for (const fs::path& file : {folder / kCabrillo, folder / kSettings, folder / kReport}) {
    std::error_code absent;
    fs::last_write_time(file, fs::last_write_time(file, absent) - std::chrono::hours(1), absent);
  }
}

void Prepare(const fs::path& folder, Start start) {
  fs::create_directories(folder / "Plugins");
  if (start == Start::kOldFiles) {
    WriteFile(folder / kCabrillo, kOldCabrillo);
    WriteFile(folder / kSettings, kOldSettings);
    AgeFiles(folder);
  }
}

std::optional<std::string> Content(const fs::path& file) {
  if (!fs::exists(file)) return std::nullopt;
  return ReadFile(file);
}

// The first line of a run's standard error holding needle, without its
// newline, with the run's folder (which the report's path names) as "DIR".
std::string LineWith(const std::string& text, const std::string& needle, const fs::path& folder) {
  const std::size_t at = text.find(needle);
  if (at == std::string::npos) return "(no line with \"" + needle + "\")";
  const std::size_t start = text.rfind('\n', at) == std::string::npos ? 0 : text.rfind('\n', at) + 1;
  std::string line = text.substr(start, text.find('\n', at) - start);
  const std::string dir = fs::canonical(folder).string();
  const std::size_t in = line.find(dir);
  return in == std::string::npos ? line : line.replace(in, dir.size(), "DIR");
}

// The lines of a report, each with its CR LF; a last line without one is
// kept as it is, so it never matches a whole line.
std::vector<std::string> ReportLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end + 2 - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// A path from the trace, as the child (whose current directory was the
// folder) meant it.
fs::path Resolve(const fs::path& folder, const std::string& traced) {
  return fs::weakly_canonical(folder / traced);
}

struct Reference {
  HostRun run;
  std::optional<std::string> oldCabrillo;
  std::optional<std::string> oldSettings;
  std::string cabrillo;
  std::string settings;
  std::string report;
};

class FaultInjection : public ::testing::Test {
 protected:
  Reference MakeReference(Start start) {
    const fs::path folder = root_.path() / "reference";
    Prepare(folder, start);
    Reference reference;
    reference.oldCabrillo = Content(folder / kCabrillo);
    reference.oldSettings = Content(folder / kSettings);
    reference.run = RunExport(folder, Log(), Answers(), FaultPlan{});
    reference.cabrillo = ReadFile(folder / kCabrillo);
    reference.settings = ReadFile(folder / kSettings);
    reference.report = ReadFile(folder / kReport);
    return reference;
  }

  // The folder of a run at step k, from a fresh copy of the starting state.
  fs::path FreshFolder(const std::string& name, Start start) {
    const fs::path folder = root_.path() / name;
    Prepare(folder, start);
    return folder;
  }

  TempDir root_;
};

// --- The reference run and the order of its calls -----------------------

class ReferenceRun : public FaultInjection, public ::testing::WithParamInterface<Start> {};

TEST_P(ReferenceRun, WritesEverythingAndSyncsBeforeAndAfterEachRename) {
  const Reference reference = MakeReference(GetParam());
  const fs::path folder = root_.path() / "reference";
  const std::vector<TraceStep>& trace = reference.run.trace;
  ASSERT_EQ(DescribeStatus(reference.run.status), "exit 0") << reference.run.err;
  EXPECT_NE(reference.run.err.find("[Output] File produced: K1ZZT.cbr"), std::string::npos);
  EXPECT_GT(trace.size(), 20u);
  for (std::size_t i = 0; i < trace.size(); ++i) {
    EXPECT_EQ(trace[i].number, static_cast<long>(i + 1)) << trace[i].line;
  }
  // The starting state matters only when the export changes its files.
  EXPECT_NE(std::optional<std::string>(reference.cabrillo), reference.oldCabrillo);
  EXPECT_NE(std::optional<std::string>(reference.settings), reference.oldSettings);
  EXPECT_EQ(reference.report.rfind("Stew Perry Topband Distance Challenge TEST UBN file \r\n", 0), 0u);

  int cabrilloRenames = 0;
  int settingsRenames = 0;
  for (std::size_t r = 0; r < trace.size(); ++r) {
    if (trace[r].call != "rename" && trace[r].call != "renameat") continue;
    SCOPED_TRACE(trace[r].line);
    ASSERT_EQ(trace[r].paths.size(), 2u);
    const std::string& temporary = trace[r].paths[0];
    const fs::path target = Resolve(folder, trace[r].paths[1]);
    if (target == Resolve(folder, kCabrillo)) ++cabrilloRenames;
    if (target == Resolve(folder, kSettings)) ++settingsRenames;

    // The temporary's content reaches the disk before its name replaces the target...
    std::size_t lastWrite = r;
    for (std::size_t i = 0; i < r; ++i) {
      if (trace[i].call == "write" && trace[i].paths == std::vector<std::string>{temporary}) lastWrite = i;
    }
    ASSERT_LT(lastWrite, r) << "no write to " << temporary;
    bool synced = false;
    for (std::size_t i = lastWrite + 1; i < r; ++i) {
      synced |= (trace[i].call == "fsync" || trace[i].call == "fdatasync") &&
                trace[i].paths == std::vector<std::string>{temporary} && trace[i].result == "0";
    }
    EXPECT_TRUE(synced) << "no fsync of " << temporary << " between its last write (" << trace[lastWrite].line
                        << ") and its rename";

    // ...and the rename itself, through its folder, before the run ends.
    bool folderSynced = false;
    for (std::size_t i = r + 1; i < trace.size(); ++i) {
      folderSynced |= trace[i].call == "fsync" && trace[i].paths.size() == 1 &&
                      Resolve(folder, trace[i].paths[0]) == target.parent_path() && trace[i].result == "0";
    }
    EXPECT_TRUE(folderSynced) << "no fsync of the folder " << target.parent_path() << " after the rename";
  }
  EXPECT_EQ(cabrilloRenames, 1);
  // The settings are saved in one replace, not one per key.
  EXPECT_EQ(settingsRenames, 1);
}

INSTANTIATE_TEST_SUITE_P(Starts, ReferenceRun, ::testing::Values(Start::kOldFiles, Start::kEmptyFolder),
                         [](const auto& info) {
                           return std::string(info.param == Start::kOldFiles ? "OldFiles" : "EmptyFolder");
                         });

// --- A fault at each step -------------------------------------------------

struct FaultCase {
  Start start;
  Fault fault;
};

void PrintTo(const FaultCase& c, std::ostream* out) { *out << Name(c.fault) << ", " << Name(c.start); }
void PrintTo(Start start, std::ostream* out) { *out << Name(start); }

class FaultAtEachStep : public FaultInjection, public ::testing::WithParamInterface<FaultCase> {
 protected:
  // The file holds its content from before the run (absent when it was) or
  // exactly the reference's new content. True when it is the new one.
  bool ExpectOldOrNew(const fs::path& file, const std::optional<std::string>& old, const std::string& fresh) {
    ++filesChecked_;
    const std::optional<std::string> now = Content(file);
    const bool isNew = now == fresh;
    EXPECT_TRUE(isNew || now == old) << file.filename() << " is neither the old nor the new file: "
                                     << (now ? "\"" + *now + "\"" : "absent");
    return isNew;
  }

  // A report of whole lines, in the reference's order: a prefix of it when
  // every step before the fault worked, a subsequence when steps failed.
  void ExpectWholeReportLines(const fs::path& folder, const std::string& reference, bool prefix) {
    ++filesChecked_;
    const std::optional<std::string> report = Content(folder / kReport);
    if (!report) return;
    const std::string& text = *report;
    EXPECT_TRUE(text.empty() || (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0))
        << "the report ends in a partial line: \"" << text << "\"";
    const std::vector<std::string> lines = ReportLines(text);
    const std::vector<std::string> expected = ReportLines(reference);
    std::size_t next = 0;
    for (const std::string& line : lines) {
      while (next < expected.size() && expected[next] != line && !prefix) ++next;
      EXPECT_TRUE(next < expected.size() && expected[next] == line)
          << "report line \"" << line << "\" is not the reference's next line; report: \"" << text << "\"";
      if (next < expected.size() && expected[next] == line) ++next;
    }
  }

  void ExpectSameFile(const fs::path& file, const std::string& expected) {
    ++filesChecked_;
    EXPECT_EQ(Content(file), expected) << file.filename();
  }

  void DiskFullAt(long k, const Reference& reference);
  void CrashAt(long k, const Reference& reference);

  int filesChecked_ = 0;
};

void FaultAtEachStep::DiskFullAt(long k, const Reference& reference) {
  const fs::path folder = FreshFolder("enospc-" + std::to_string(k), GetParam().start);
  const HostRun run = RunExport(folder, Log(), Answers(), FaultPlan{"enospc", k, {}});
  ASSERT_FALSE(run.timedOut) << "hung";
  SCOPED_TRACE("this run's step: " + (run.trace.size() >= static_cast<std::size_t>(k)
                                          ? run.trace[k - 1].line
                                          : std::string("(not reached)")));

  ASSERT_TRUE(WIFEXITED(run.status)) << DescribeStatus(run.status) << "\n" << run.err;
  const int status = WEXITSTATUS(run.status);
  EXPECT_TRUE(status == 0 || status == 4) << DescribeStatus(run.status) << "\n" << run.err;
  EXPECT_EQ(run.out, reference.run.out);
  const fs::path referenceFolder = root_.path() / "reference";
  EXPECT_EQ(LineWith(run.err, " records read, ", folder),
            LineWith(reference.run.err, " records read, ", referenceFolder));
  EXPECT_EQ(LineWith(run.err, " counted, ", folder),
            LineWith(reference.run.err, " counted, ", referenceFolder));

  if (ExpectOldOrNew(folder / kCabrillo, reference.oldCabrillo, reference.cabrillo)) {
    EXPECT_EQ(status, 0);
    EXPECT_NE(run.err.find("[Output] File produced: K1ZZT.cbr\n"), std::string::npos) << run.err;
  } else {
    EXPECT_EQ(status, 4);
    EXPECT_NE(run.err.find("[Output] Warning: File not produced: K1ZZT.cbr\n"), std::string::npos) << run.err;
  }
  ExpectOldOrNew(folder / kSettings, reference.oldSettings, reference.settings);
  EXPECT_EQ(Temporaries(folder), std::vector<std::string>{});
  ExpectWholeReportLines(folder, reference.report, false);
}

void FaultAtEachStep::CrashAt(long k, const Reference& reference) {
  const fs::path folder = FreshFolder("kill-" + std::to_string(k), GetParam().start);
  const HostRun killed = RunExport(folder, Log(), Answers(), FaultPlan{"kill", k, {}});
  ASSERT_FALSE(killed.timedOut) << "hung";
  ASSERT_TRUE(WIFSIGNALED(killed.status) && WTERMSIG(killed.status) == SIGKILL)
      << DescribeStatus(killed.status) << "\n"
      << killed.err;
  ASSERT_EQ(killed.trace.size(), static_cast<std::size_t>(k));
  EXPECT_EQ(killed.trace.back().call, reference.run.trace[k - 1].call) << killed.trace.back().line;

  // Old or new, complete: never empty, cut short or gone.
  ExpectOldOrNew(folder / kCabrillo, reference.oldCabrillo, reference.cabrillo);
  ExpectOldOrNew(folder / kSettings, reference.oldSettings, reference.settings);
  ExpectWholeReportLines(folder, reference.report, true);

  // The operator runs the export again, later, in the same folder, over
  // whatever the killed run left and a temporary file of the very name the
  // new run tries first.
  AgeFiles(folder);
  const HostRun again = RunExport(folder, Log(), Answers(),
                                  FaultPlan{"trace", 0, {Plant{kCabrillo, true, Plant::kFile, kPlanted}}});
  SCOPED_TRACE("the run after the crash");
  EXPECT_EQ(DescribeStatus(again.status), "exit 0") << again.err;
  EXPECT_EQ(again.out, reference.run.out);
  ExpectSameFile(folder / kCabrillo, reference.cabrillo);
  ExpectSameFile(folder / kSettings, reference.settings);
  ExpectSameFile(folder / kReport, reference.report);
  const std::vector<std::string> planted = Temporaries(folder);
  ++filesChecked_;
  int plantedFound = 0;
  for (const std::string& name : planted) {
    if (name.rfind(std::string(kCabrillo) + ".", 0) == 0 && ReadFile(folder / name) == kPlanted)
      ++plantedFound;
  }
  EXPECT_EQ(plantedFound, 1) << "the planted temporary file is gone or changed";
}

TEST_P(FaultAtEachStep, LeavesOldOrNewFilesAndWholeReportLines) {
  const FaultCase param = GetParam();
  const Reference reference = MakeReference(param.start);
  ASSERT_EQ(DescribeStatus(reference.run.status), "exit 0") << reference.run.err;
  const long steps = static_cast<long>(reference.run.trace.size());
  ASSERT_GT(steps, 0);

  const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failedSteps = 0;
  for (long k = 1; k <= steps; ++k) {
    SCOPED_TRACE("step " + std::to_string(k) + " of the reference: " + reference.run.trace[k - 1].line);
    const int partsBefore = result.total_part_count();
    if (param.fault == Fault::kDiskFull) {
      DiskFullAt(k, reference);
    } else {
      CrashAt(k, reference);
    }
    if (result.total_part_count() != partsBefore) ++failedSteps;
  }
  std::printf("[ faults   ] %s, %s: %ld steps tried, %d files checked, %d failures\n", Name(param.fault),
              Name(param.start), steps, filesChecked_, failedSteps);
}

INSTANTIATE_TEST_SUITE_P(Table, FaultAtEachStep,
                         ::testing::Values(FaultCase{Start::kOldFiles, Fault::kDiskFull},
                                           FaultCase{Start::kEmptyFolder, Fault::kDiskFull},
                                           FaultCase{Start::kOldFiles, Fault::kCrash},
                                           FaultCase{Start::kEmptyFolder, Fault::kCrash}),
                         [](const auto& info) {
                           return std::string(info.param.start == Start::kOldFiles ? "OldFiles"
                                                                                   : "EmptyFolder") +
                                  (info.param.fault == Fault::kDiskFull ? "DiskFull" : "Crash");
                         });

}  // namespace
}  // namespace sptdc::testing
