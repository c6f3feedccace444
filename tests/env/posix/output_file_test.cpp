#include "env/output_file.h"

#include <sys/resource.h>

#include <csignal>
#include <string>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sptdc
