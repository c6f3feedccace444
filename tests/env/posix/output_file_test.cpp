#include "env/output_file.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/returns_in_time.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

const char kReport[] = "report.txt";
const std::string kLine =
    "QSO:  1830  CW  2024-12-28 2130  K1ZZT  599  FN42  N3YHH  599  FN10   DUPE !!!\r\n";

// A file size limit makes writes past it fail as on a full disk: the first
// write is cut short at the limit, the next one fails (EFBIG).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int);
};

TEST(OutputFileTest, WritesEverythingAtClose) {
  testing::TempDir dir;
  {
    OutputFile report(kReport, OutputFile::kTruncate);
    report.Write("header\r\n");
    EXPECT_EQ(testing::ReadFile(kReport), "");  // held until Close
    EXPECT_TRUE(report.Close());
  }
  OutputFile append(kReport, OutputFile::kAppend);
  append.Write(kLine);
  append.Write(kLine);
  EXPECT_TRUE(append.Close());
  EXPECT_EQ(testing::ReadFile(kReport), "header\r\n" + kLine + kLine);
  OutputFile empty("", OutputFile::kAppend);
  empty.Write(kLine);
  EXPECT_FALSE(empty.Close());
}

TEST(OutputFileTest, AnAppendTheDiskCannotTakeLeavesNoPartOfItself) {
  testing::TempDir dir;
  testing::WriteFile(kReport, "header\r\n" + kLine);
  const std::string before = testing::ReadFile(kReport);
  for (const rlim_t room : {rlim_t(0), rlim_t(1), rlim_t(kLine.size()), rlim_t(2 * kLine.size() - 1)}) {
    FileSizeLimit limit(before.size() + room);
    OutputFile report(kReport, OutputFile::kAppend);
    report.Write(kLine);
    report.Write(kLine);
    EXPECT_FALSE(report.Close()) << room;
    EXPECT_EQ(testing::ReadFile(kReport), before) << room;
  }
}

// What a folder may hold at the report's name besides a regular file: the
// report is not written, nothing else is written or created in its place,
// and a FIFO does not make the open wait for a reader.
TEST(OutputFileTest, WritesNothingButARegularFileAndNeverThroughALink) {
  namespace fs = std::filesystem;
  for (const OutputFile::Mode mode : {OutputFile::kTruncate, OutputFile::kAppend}) {
    SCOPED_TRACE(mode == OutputFile::kTruncate ? "truncate" : "append");
    testing::TempDir dir;
    fs::create_directory("run");
    testing::WriteFile("victim", "the operator's file\n");
    const std::string report = std::string("run/") + kReport;
    auto write = [&report, mode] {
      OutputFile file(report, mode);
      file.Write(kLine);
      return !file.Close();
    };

    fs::create_symlink("../victim", report);
    testing::ExpectTrueInTime(write);
    EXPECT_EQ(testing::ReadFile("victim"), "the operator's file\n");
    EXPECT_TRUE(fs::is_symlink(report));

    fs::remove(report);
    fs::create_symlink("../created", report);
    testing::ExpectTrueInTime(write);
    EXPECT_FALSE(fs::exists("created"));

    fs::remove(report);
    ASSERT_EQ(::mkfifo(report.c_str(), 0600), 0);
    testing::ExpectTrueInTime(write);
    // With a reader the FIFO could be opened, but nothing is written into it.
    const int reader = ::open(report.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    testing::ExpectTrueInTime(write);
    char byte;
    EXPECT_EQ(::read(reader, &byte, 1), 0);
    ::close(reader);
    EXPECT_TRUE(fs::is_fifo(report));
  }
}

}  // namespace
}  // namespace sptdc
