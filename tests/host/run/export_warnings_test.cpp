#include "host/run/export_warnings.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

QsoInput Qso(std::uint32_t hertz, bool readableTime) {
  QsoInput qso;
  qso.frequencyHz = hertz;
  qso.time = readableTime ? DateTimeOf(CivilDate{2024, 12, 28}, 0) : DateTime{0.0, DateTime::kInvalid};
  return qso;
}

TEST(ExportWarningsTest, NamesStoredLinesARobotRefusesInLogOrder) {
  // In time order as passed; numbers are the places in the log.
  const std::vector<QsoInput> qsos = {Qso(1830000, true), Qso(0, true), Qso(999, false), Qso(0, true)};
  const std::vector<bool> stored = {true, true, true, false};
  const std::vector<std::size_t> numbers = {4, 3, 1, 2};
  const std::vector<std::string> expected = {
      "2 QSO lines without a frequency, written as 0 kHz (records 1, 3); a log-checking robot refuses them",
      "1 QSO line with a date or time that cannot be read, written as \"Invalid DateTime\" or empty (record "
      "1); "
      "a log-checking robot refuses it"};
  EXPECT_EQ(ExportWarnings(qsos, stored, numbers), expected);
}

TEST(ExportWarningsTest, NamesEveryQsoTheFileWillNotHoldByReason) {
  const auto verdict = [](QsoVerdict::Kind kind, const char* reason) {
    QsoVerdict v;
    v.kind = kind;
    v.reason = reason;
    return v;
  };
  // In time order as passed; numbers are the places in the log.
  const std::vector<QsoVerdict> verdicts = {
      verdict(QsoVerdict::kCounted, ""),
      verdict(QsoVerdict::kRejected, "NO CONTEST BAND !!!"),
      verdict(QsoVerdict::kDupe, ""),
      verdict(QsoVerdict::kRejected, "INCORRECT RECIEVED LOCATOR !!!"),
      verdict(QsoVerdict::kRejected, "NO CONTEST BAND !!!"),
      verdict(QsoVerdict::kNoCall, ""),
  };
  const std::string warning = UnexportedQsosWarning(verdicts, {1, 5, 2, 3, 4, 6});
  EXPECT_EQ(warning.substr(0, warning.find(". ")),
            "3 QSOs of the log will not be in the Cabrillo file, as the plug-in refused them: records 4, 5 "
            "(NO CONTEST BAND !!!); record 3 (INCORRECT RECIEVED LOCATOR !!!)");
  EXPECT_NE(warning.find("export again"), std::string::npos) << "what the operator can do";
  EXPECT_EQ(
      UnexportedQsosWarning({verdict(QsoVerdict::kCounted, ""), verdict(QsoVerdict::kDupe, "")}, {1, 2}), "")
      << "a dupe is written";
}

TEST(ExportWarningsTest, NamesTenAndCountsTheRest) {
  const std::vector<QsoInput> qsos(12, Qso(0, true));
  const std::vector<bool> stored(12, true);
  std::vector<std::size_t> numbers;
  for (std::size_t i = 1; i <= 12; ++i) numbers.push_back(i);
  const std::vector<std::string> warnings = ExportWarnings(qsos, stored, numbers);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(
      warnings[0].find("12 QSO lines without a frequency, written as 0 kHz (records 1, 2, 3, 4, 5, 6, 7, 8, "
                       "9, 10, ...)"),
      std::string::npos)
      << warnings[0];
}

}  // namespace

}  // namespace sptdc::host
