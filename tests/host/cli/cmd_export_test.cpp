// export as a whole run: what it must not do to the files it finds.
#include <gtest/gtest.h>

#include "host_process.h"
#include "support/temp_dir.h"

namespace sptdc::testing {

namespace {

// A log with no QSO (a pipe that gave nothing, a wrong file) must not
// replace a Cabrillo file that holds QSOs without a word: the export is
// refused and the file stays.
TEST(CmdExportTest, ALogWithoutQsosDoesNotReplaceACabrilloFileWithQsos) {
  const TempDir dir;
  const std::filesystem::path folder = dir.path() / "run";
  std::filesystem::create_directory(folder);
  const std::string cabrillo =
      "START-OF-LOG: 3.0\r\nCALLSIGN: K1ZZT\r\nQSO:  1830 CW 2024-12-28 2130 K1ZZT FN42 W1AW "
      "FN31\r\nEND-OF-LOG:\r\n";
  WriteFile(folder / "K1ZZT.cbr", cabrillo);
  WriteFile(dir.path() / "empty.adi", "exported by a logger<EOH>\n");
  WriteFile(dir.path() / "answers.txt", std::string(22, '\n') + "OK\n");

  const HostResult run =
      RunHost(folder, {"--station", "K1ZZT", "export", (dir.path() / "empty.adi").string()},
              (dir.path() / "answers.txt").string());
  EXPECT_EQ(run.exitCode, 2) << run.err;
  EXPECT_NE(run.err.find("the log holds no QSO, and " + (folder / "K1ZZT.cbr").string() + " holds QSOs"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(ReadFile(folder / "K1ZZT.cbr"), cabrillo);
}

}  // namespace

}  // namespace sptdc::testing
