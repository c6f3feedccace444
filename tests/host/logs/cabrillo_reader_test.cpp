#include "host/logs/cabrillo_reader.h"

#include <gtest/gtest.h>

#include "host/logs/log_format.h"

namespace sptdc::host {

namespace {

// A QSO's values joined by blanks: number, line, kHz, band, mode, date and
// time, own call, sent RST and locator, call, received RST and locator.
std::string Fields(const LogQso& q) {
  const std::string time = q.time.AsDateTime().Format("%Y-%m-%d %H%M");
  return std::to_string(q.number) + " " + std::to_string(q.line) + " " +
         std::to_string(q.frequencyHz / 1000) + " " + q.band + " " + q.mode + " " + time + " " + q.ownCall +
         " " + q.sentRst + " " + q.sentExchange + " " + q.call + " " + q.receivedRst + " " +
         q.receivedExchange;
}

TEST(CabrilloReaderTest, QsoLinesWithAndWithoutReports) {
  const std::string log =
      "START-OF-LOG: 3.0\r\n"
      "CALLSIGN: K1ZZT\r\n"
      "category-power : low\r\n"
      "GRID-LOCATOR: FN42\r\n"
      "QSO:  1825 CW 2024-12-28 2200 K1ZZT         599 FN42   W6UHM         599 CM97\r\n"
      "QSO: 1826 CW 2024-12-28 2201 K1ZZT FN42 ON7AO JO10\r\n"
      "QSO: 1827 CW 2024-12-28 2202 K1ZZT 599 FN42 G4ABC 579 IO91 1\r\n"
      "QSO: 999 ?? 2024-12-28 2203 K1ZZT FN42 K2AB FN13 0\n"
      "END-OF-LOG:\r\n"
      "QSO: after the end is not read\r\n";
  ContestLog read;
  CabrilloError error;
  ASSERT_TRUE(ReadCabrillo(log, &read, &error)) << error.message;
  EXPECT_EQ(read.format, LogFormat::kCabrillo);
  EXPECT_EQ(read.ownCall, "K1ZZT");
  EXPECT_EQ(read.ownLocator, "FN42");
  EXPECT_EQ(read.power, "LOW");
  ASSERT_NE(read.HeaderValue("CATEGORY-POWER"), nullptr);
  EXPECT_EQ(*read.HeaderValue("CATEGORY-POWER"), "low");
  const std::vector<std::string> expected = {
      "1 5 1825 160m CW 2024-12-28 2200 K1ZZT 599 FN42 W6UHM 599 CM97",
      "2 6 1826 160m CW 2024-12-28 2201 K1ZZT  FN42 ON7AO  JO10",
      "3 7 1827 160m CW 2024-12-28 2202 K1ZZT 599 FN42 G4ABC 579 IO91",
      "4 8 999  ?? 2024-12-28 2203 K1ZZT  FN42 K2AB  FN13",
  };
  ASSERT_EQ(read.qsos.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Fields(read.qsos[i]), expected[i]);
}

TEST(CabrilloReaderTest, ADamagedLineRefusesTheLog) {
  const struct {
    const char* line;
    const char* message;
  } cases[] = {
      {"QSO: 1825 CW 2024-12-28 2200 K1ZZT FN42 W6UHM", "8 to 11 fields, this one has 7"},
      {"QSO: 1825 CW 2024-12-28 2200 K1ZZT 599 FN42 W6UHM 599 CM97 0 extra", "this one has 12"},
      {"QSO: 1.825 CW 2024-12-28 2200 K1ZZT FN42 W6UHM CM97", "not a number of kilohertz"},
      {"QSO: 99999999999999999999 CW 2024-12-28 2200 K1ZZT FN42 W6UHM CM97", "kHz is too large"},
      {"QSO: 1825 CW 2024-12-32 2200 K1ZZT FN42 W6UHM CM97", "the date 2024-12-32 is not a date"},
      {"QSO: 1825 CW 28.12.2024 2200 K1ZZT FN42 W6UHM CM97", "the date 28.12.2024 is not a date"},
      {"QSO: 1825 CW 2024-12-28 2460 K1ZZT FN42 W6UHM CM97", "the time 2460 is not a time HHMM"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ContestLog read;
    CabrilloError error;
    ASSERT_FALSE(
        ReadCabrillo(std::string("START-OF-LOG: 3.0\nQSO: 1825 CW 2024-12-28 2159 K1ZZT FN42 K1AB FN42\n") +
                         c.line + "\nEND-OF-LOG:\n",
                     &read, &error));
    EXPECT_EQ(error.line, 3u);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
    EXPECT_TRUE(read.qsos.empty());
    EXPECT_FALSE(error.lastLineCutShort);
  }
}

TEST(CabrilloReaderTest, ALastQsoLineWithoutLineEndIsCutShort) {
  const std::string head = "START-OF-LOG: 3.0\nQSO: 1825 CW 2024-12-28 2159 K1ZZT FN42 K1AB FN42\n";
  // Cut inside a field, or so that the rest still reads as a line without
  // RST columns: either way the end of the file took its end.
  for (const char* last : {"QSO: 1825 CW 2024-12-28 2200 K1ZZT 599 FN42 W6UHM 599 CM",
                           "QSO: 1825 CW 2024-12-28 2200 K1ZZT 599 FN42 W6", "QSO: 1825 CW 2024-1"}) {
    SCOPED_TRACE(last);
    ContestLog read;
    CabrilloError error;
    ASSERT_FALSE(ReadCabrillo(head + last, &read, &error));
    EXPECT_TRUE(error.lastLineCutShort);
    EXPECT_EQ(error.line, 3u);
    ASSERT_EQ(read.qsos.size(), 1u) << "the QSOs before it stand";
    EXPECT_EQ(read.qsos[0].call, "K1AB");
  }
  ContestLog read;
  CabrilloError error;
  EXPECT_TRUE(ReadCabrillo(head + "END-OF-LOG:", &read, &error)) << "a last line that is not a QSO line";
  EXPECT_EQ(read.qsos.size(), 1u);
}

TEST(LogFormatTest, TellsTheFormatByContent) {
  const struct {
    const char* head;
    LogFormat format;
    const char* lookalike;
  } cases[] = {
      {"\xEF\xBB\xBF\r\n  start-of-log: 3.0\r\n", LogFormat::kCabrillo, ""},
      {"Any header text\n<EOH>\n", LogFormat::kAdif, ""},
      {"  <CALL:4>K1AB<EOR>", LogFormat::kAdif, ""},
      {"header without its end <ADIF_VER:5>3.1.4", LogFormat::kAdif, ""},
      {"", LogFormat::kAdif, ""},
      {"QSO: 1825 CW 2024-12-28 2200 K1ZZT FN42 W6UHM CM97\n", LogFormat::kUnknown, "Cabrillo without"},
      {"call,band,mode\nW6UHM,160m,CW\n", LogFormat::kUnknown, "CSV"},
      {"just some notes\n", LogFormat::kUnknown, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.head);
    std::string lookalike;
    EXPECT_EQ(DetectLogFormat(c.head, &lookalike), c.format);
    EXPECT_NE(lookalike.find(c.lookalike), std::string::npos) << lookalike;
    if (!*c.lookalike) {
      EXPECT_EQ(lookalike, "");
    }
  }
  std::string lookalike;
  EXPECT_EQ(DetectLogFormat(std::string("<CALL:4>\0\x01", 10), &lookalike), LogFormat::kUnknown);
  EXPECT_NE(lookalike.find("binary"), std::string::npos);
  EXPECT_NE(lookalike.find("a NUL byte at offset 8"), std::string::npos) << lookalike;
}

}  // namespace

}  // namespace sptdc::host
