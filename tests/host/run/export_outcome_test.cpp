/*
 * Checks two judgements made after a Cabrillo export. One is whether the header counts as
 * confirmed, from the score text, the number of stored QSOs and a settings file's state before and
 * after. The other is the single line the host reports, from the export file's state before and
 * after, whether the header was confirmed, and whether the answers came from standard input.
 */
#include "host/run/export_outcome.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

// A file with equal size and tick before and after stands for one the export left untouched, as in
// the "confirmed, untouched" case.
FileState Written(std::uintmax_t size, int tick) {
  FileState state;
  state.exists = true;
  state.size = size;
  state.lastWrite = std::filesystem::file_time_type(std::chrono::seconds(tick));
  return state;
}

TEST(ExportOutcomeTest, TheHeaderIsConfirmedByTheScoreTextOrTheSettings) {
  const char kWithRates[] = "Total\t 1\t  2\n\nHourly (10min) QSO rate:     1 (6) QSOs/hour\n";
  const char kWithoutRates[] = "Total\t 1\t  2\n";
  const FileState none;
  // With stored QSOs, a rate block after the Total row means the header was not confirmed. With
  // none, only a settings file that was newly written confirms it, not one already there and
  // unchanged.
  EXPECT_TRUE(HeaderConfirmed(kWithoutRates, 1, none, none)) << "no rate block after stored QSOs";
  EXPECT_FALSE(HeaderConfirmed(kWithRates, 1, none, none));
  EXPECT_FALSE(HeaderConfirmed(kWithoutRates, 0, none, none)) << "no QSO: the text tells nothing";
  EXPECT_TRUE(HeaderConfirmed(kWithoutRates, 0, none, Written(10, 1)));
  EXPECT_FALSE(HeaderConfirmed(kWithoutRates, 0, Written(10, 1), Written(10, 1)));
}

TEST(ExportOutcomeTest, OneLineSaysWhetherAndWhyNot) {
  const struct {
    const char* name;
    FileState before, after;
    bool confirmed, fromStandardInput;
    bool written;
    const char* line;
  } cases[] = {
      {"new file", FileState(), Written(100, 2), true, false, true, "Cabrillo file written: /w/K1ZZT.cbr"},
      {"replaced", Written(90, 1), Written(100, 2), true, false, true, "Cabrillo file written: /w/K1ZZT.cbr"},
      {"confirmed, untouched", Written(90, 1), Written(90, 1), true, false, false,
       "no Cabrillo file was written: /w/K1ZZT.cbr could not be written"},
      {"cancelled", FileState(), FileState(), false, false, false,
       "no Cabrillo file was written: the header was cancelled"},
      {"no terminal", FileState(), FileState(), false, true, false,
       "no Cabrillo file was written: no terminal to confirm the header, and standard input did not answer "
       "the form up to OK"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ExportOutcome outcome =
        JudgeExport("/w/K1ZZT.cbr", c.before, c.after, c.confirmed, c.fromStandardInput);
    EXPECT_EQ(outcome.written, c.written);
    EXPECT_EQ(outcome.line, c.line);
  }
}

}  // namespace

}  // namespace sptdc::host
