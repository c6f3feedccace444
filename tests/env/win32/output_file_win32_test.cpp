// The Windows output file and replace take only plain disk files. Wine shows
// neither symbolic links nor junctions as reparse points (it follows a POSIX
// link as the file it names), so these tests plant what it does show: a
// device name.
#include <gtest/gtest.h>

#include "env/env.h"
#include "env/output_file.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

TEST(OutputFileWin32Test, ADeviceIsNotWritten) {
  testing::TempDir dir;
  for (const OutputFile::Mode mode : {OutputFile::kTruncate, OutputFile::kAppend}) {
    OutputFile device("NUL", mode);
    device.Write("a line\r\n");
    EXPECT_FALSE(device.Close()) << mode;
    OutputFile file("report.txt", mode);
    file.Write("a line\r\n");
    EXPECT_TRUE(file.Close()) << mode;
  }
  EXPECT_EQ(testing::ReadFile("report.txt"), "a line\r\na line\r\n");
  EXPECT_FALSE(Env::Default().ReplaceFileContent("NUL", "a log\r\n"));
}

}  // namespace
}  // namespace sptdc
