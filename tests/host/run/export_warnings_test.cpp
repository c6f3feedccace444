#include "host/run/export_warnings.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

// A QSO at its place in the log, with a frequency or none, and a time that
// reads or not.
LogQso Qso(std::size_t number, std::uint64_t hertz, bool readableTime) {
  LogQso qso;
  qso.number = number;
  qso.hasFrequency = hertz > 0;
  qso.frequencyHz = hertz;
  qso.time.state = readableTime ? QsoTime::kValid : QsoTime::kUnreadable;
  qso.time.hasDate = readableTime;
  qso.time.date = CivilDate{2024, 12, 28};
  return qso;
}

TEST(ExportWarningsTest, NamesStoredLinesARobotRefusesInLogOrder) {
  // In time order as passed, each with its place in the log.
  const std::vector<LogQso> qsos = {Qso(4, 1830000, true), Qso(3, 0, true), Qso(1, 999, false),
                                    Qso(2, 0, true), Qso(5, 4294967296, true)};
  const std::vector<bool> stored = {true, true, true, false, true};
  const std::vector<std::string> expected = {
      "3 QSO lines without a frequency, written as 0 kHz (records 1, 3, 5); a log-checking robot refuses "
      "them",
      "1 QSO line with a date or time that cannot be read, written as \"Invalid DateTime\" or empty (record "
      "1); a log-checking robot refuses it"};
  EXPECT_EQ(ExportWarnings(qsos, stored), expected);
}

TEST(ExportWarningsTest, NamesTenAndCountsTheRest) {
  std::vector<LogQso> qsos;
  for (std::size_t i = 1; i <= 12; ++i) qsos.push_back(Qso(i, 0, true));
  const std::vector<bool> stored(12, true);
  const std::vector<std::string> warnings = ExportWarnings(qsos, stored);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(
      warnings[0].find("12 QSO lines without a frequency, written as 0 kHz (records 1, 2, 3, 4, 5, 6, 7, 8, "
                       "9, 10, ...)"),
      std::string::npos)
      << warnings[0];
}

}  // namespace

}  // namespace sptdc::host
