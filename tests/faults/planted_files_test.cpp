// A whole export of sptdc-host into a folder where something else already
// stands at the name of a file the run writes: a symbolic link to a file of
// the operator's, a link to a name that does not exist, or a FIFO, at the
// rejection report, the Cabrillo log, the settings file, or the first
// temporary name of the log's or the settings' replace. What must hold:
// the run ends (a FIFO makes no open wait), the planted entry stays as it
// was, a link's target keeps its content and permissions, a dangling link
// creates nothing, the settings are not read through a link, and every other
// file is written as on a clean folder; the host says truthfully whether the
// Cabrillo log was written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "faults/export_files.h"
#include "faults/host_run.h"
#include "support/temp_dir.h"

namespace sptdc::testing {
namespace {

namespace fs = std::filesystem;

// The operator's file a link names: settings of its own, set-user-ID and
// set-group-ID bits that no file of the plug-in may take over.
const char kVictim[] = "[Settings]\r\nName=The Victim's Name\r\n";
constexpr fs::perms kVictimMode = static_cast<fs::perms>(06640);

struct PlantCase {
  const char* name;
  Plant plant;
  bool cabrilloWritten;  // else the host exits 4, "File not produced"
};

std::vector<PlantCase> Cases(const fs::path& victim, const fs::path& absent) {
  std::vector<PlantCase> cases;
  const struct {
    const char* path;
    bool atTemporaryName;
    bool cabrilloWritten;
  } places[] = {
      {kReport, false, true},  {kCabrillo, false, false}, {kSettings, false, true},
      {kCabrillo, true, true}, {kSettings, true, true},
  };
  for (const auto& place : places) {
    cases.push_back({"a link to the operator's file",
                     Plant{place.path, place.atTemporaryName, Plant::kLink, victim.string()},
                     place.cabrilloWritten});
    cases.push_back({"a dangling link",
                     Plant{place.path, place.atTemporaryName, Plant::kLink, absent.string()},
                     place.cabrilloWritten});
    cases.push_back(
        {"a FIFO", Plant{place.path, place.atTemporaryName, Plant::kFifo, ""}, place.cabrilloWritten});
  }
  return cases;
}

// The planted entry in the folder: its name, found by the prefix and suffix
// of a temporary name when planted at one.
fs::path Planted(const fs::path& folder, const Plant& plant) {
  if (!plant.atTemporaryName) return folder / plant.path;
  const fs::path target = folder / plant.path;
  for (const auto& entry : fs::directory_iterator(target.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(target.filename().string() + ".", 0) == 0 && entry.path().extension() == ".tmp") {
      return entry.path();
    }
  }
  return target.string() + ".(planted temporary not found)";
}

TEST(PlantedFiles, ALinkOrAFifoAtAnyWrittenNameIsLeftAlone) {
  TempDir root;
  // A clean export, whose files the planted runs must write alike.
  const fs::path clean = root.path() / "clean";
  fs::create_directories(clean / "Plugins");
  const HostRun reference = RunExport(clean, Log(), Answers(), FaultPlan{});
  ASSERT_EQ(DescribeStatus(reference.status), "exit 0") << reference.err;
  const std::string cabrillo = ReadFile(clean / kCabrillo);
  const std::string settings = ReadFile(clean / kSettings);
  const std::string report = ReadFile(clean / kReport);

  int number = 0;
  int failed = 0;
  const ::testing::TestResult& result = *::testing::UnitTest::GetInstance()->current_test_info()->result();
  const fs::path victim = root.path() / "victim";
  const fs::path absent = root.path() / "absent";
  for (const PlantCase& c : Cases(victim, absent)) {
    const std::string where =
        std::string(c.plant.path) + (c.plant.atTemporaryName ? "'s temporary name" : "");
    SCOPED_TRACE(std::string(c.name) + " at " + where);
    const int partsBefore = result.total_part_count();
    WriteFile(victim, kVictim);
    fs::permissions(victim, kVictimMode);
    fs::remove(absent);
    const fs::path folder = root.path() / ("case-" + std::to_string(++number));
    fs::create_directories(folder / "Plugins");

    const HostRun run = RunExport(folder, Log(), Answers(), FaultPlan{"trace", 0, {c.plant}});
    if (run.timedOut || !WIFEXITED(run.status)) {
      ADD_FAILURE() << (run.timedOut ? "the run hung" : DescribeStatus(run.status))
                    << "; its standard error:\n"
                    << run.err;
      ++failed;
      continue;
    }
    EXPECT_EQ(run.out, reference.out);

    const fs::path planted = Planted(folder, c.plant);
    if (c.plant.kind == Plant::kLink) {
      const bool link = fs::is_symlink(planted);
      EXPECT_TRUE(link) << planted;
      if (link) {
        EXPECT_EQ(fs::read_symlink(planted), c.plant.content);
      }
    } else {
      EXPECT_TRUE(fs::is_fifo(planted)) << planted;
    }
    EXPECT_EQ(ReadFile(victim), kVictim);
    EXPECT_EQ(fs::status(victim).permissions(), kVictimMode);
    EXPECT_FALSE(fs::exists(fs::symlink_status(absent))) << "the dangling link's target was created";

    if (c.cabrilloWritten) {
      EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
      EXPECT_EQ(ReadFile(folder / kCabrillo), cabrillo);
    } else {
      EXPECT_EQ(WEXITSTATUS(run.status), 4) << run.err;
      EXPECT_NE(run.err.find("[Output] Warning: File not produced: K1ZZT.cbr\n"), std::string::npos)
          << run.err;
    }
    // The other files as on a clean folder; a file of the planted name's
    // own, if it was one of them, is not there to compare.
    if (planted != folder / kSettings) {
      EXPECT_EQ(ReadFile(folder / kSettings), settings);
    }
    if (planted != folder / kReport) {
      EXPECT_EQ(ReadFile(folder / kReport), report);
    }
    EXPECT_EQ(Temporaries(folder).size(), c.plant.atTemporaryName ? 1u : 0u);
    // Read through a link, the victim's settings would name the operator.
    EXPECT_EQ(run.err.find("The Victim's Name"), std::string::npos);
    if (result.total_part_count() != partsBefore) ++failed;
  }
  std::printf("[ faults   ] planted links and FIFOs: %d cases, %d failures\n", number, failed);
}

}  // namespace
}  // namespace sptdc::testing
