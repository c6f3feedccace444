// score and export as whole runs: the working folder is theirs alone.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "host_process.h"
#include "support/temp_dir.h"

namespace sptdc::testing {

namespace {

// Two runs in one folder with one run date would share the rejection
// report: the second would cut the first's short and count its lines. While
// one run holds the folder, another is refused and writes nothing.
TEST(ContestRunTest, ARunInAFolderThatAnotherRunHoldsIsRefused) {
  const TempDir dir;
  const std::filesystem::path folder = dir.path() / "run";
  std::filesystem::create_directory(folder);
  const int held = ::open((folder / ".sptdc-host.lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  for (const char* command : {"score", "export"}) {
    SCOPED_TRACE(command);
    const HostResult run = RunHost(folder, {command, SPTDC_EXAMPLES_DIR "/sample.adi"});
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("another run of sptdc-host works in " + folder.string()), std::string::npos)
        << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(std::filesystem::exists(folder / "StatsSPTDC_28_12_2024.txt"));
  }
  ::close(held);
  const HostResult run = RunHost(folder, {"score", SPTDC_EXAMPLES_DIR "/sample.adi"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
}

}  // namespace

}  // namespace sptdc::testing
