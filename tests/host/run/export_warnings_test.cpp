/*
 * Checks the warnings the host gives around a Cabrillo export. It covers stored QSO lines that a
 * log-checking robot would refuse, grouped by fault, and QSOs the plug-in refused, grouped by
 * reason. QSOs are passed in time order, but each warning names records by their place in the log,
 * in log order, and names ten at most before counting the rest.
 */
#include "host/run/export_warnings.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

// A QSO at its place in the log, with a frequency or none, and a time that
// reads or not.
LogQso Qso(std::size_t number, std::uint64_t hertz, bool readableTime) {
  // hasFrequency follows hertz, so 0 gives a QSO without a frequency; an unreadable time also
  // clears hasDate.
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
  // Records 1 and 5 have a frequency, yet they are listed with record 3 as written as 0 kHz: 999
  // Hz is below one kilohertz, and 4294967296 Hz is 2 to the 32nd. Record 2 has no frequency but
  // is not stored, so it is left out.
  const std::vector<bool> stored = {true, true, true, false, true};
  const std::vector<std::string> expected = {
      "3 QSO lines without a frequency, written as 0 kHz (records 1, 3, 5); a log-checking robot refuses "
      "them",
      "1 QSO line with a date or time that cannot be read, written as \"Invalid DateTime\" or empty (record "
      "1); a log-checking robot refuses it"};
  EXPECT_EQ(ExportWarnings(qsos, stored), expected);
}

TEST(ExportWarningsTest, NamesEveryQsoTheFileWillNotHoldByReason) {
  const auto verdict = [](QsoVerdict::Kind kind, const char* reason) {
    QsoVerdict v;
    v.kind = kind;
    v.reason = std::make_shared<const std::string>(reason);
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
  std::vector<LogQso> qsos;
  // Verdicts pair with QSOs by position, so the rejected ones are records 5, 3 and 4. The warning
  // sorts records 4 and 5 under their shared reason; the no-call record 6 and the dupe are not
  // counted among the three.
  for (std::size_t number : {1, 5, 2, 3, 4, 6}) qsos.push_back(Qso(number, 1830000, true));
  const std::string warning = UnexportedQsosWarning(qsos, verdicts);
  EXPECT_EQ(warning.substr(0, warning.find(". ")),
            "3 QSOs of the log will not be in the Cabrillo file, as the plug-in refused them: records 4, 5 "
            "(NO CONTEST BAND !!!); record 3 (INCORRECT RECIEVED LOCATOR !!!)");
  EXPECT_NE(warning.find("export again"), std::string::npos) << "what the operator can do";
  EXPECT_EQ(UnexportedQsosWarning({Qso(1, 1830000, true), Qso(2, 1830000, true)},
                                  {verdict(QsoVerdict::kCounted, ""), verdict(QsoVerdict::kDupe, "")}),
            "")
      << "a dupe is written";
}

TEST(ExportWarningsTest, NamesTenAndCountsTheRest) {
  std::vector<LogQso> qsos;
  // Twelve QSOs without a frequency: the count stays 12 while only records 1 to 10 are named,
  // followed by an ellipsis.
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
