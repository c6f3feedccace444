/*
 * Tests ReadCabrillo, which reads a Cabrillo log into a ContestLog, and DetectLogFormat, which
 * tells ADIF from Cabrillo by content. Fields flattens each QSO read into one line of text, so a
 * whole QSO is compared at once. The tests cover QSO lines with and without RST columns, header
 * values, lines ended by CR, LF or CRLF, and a last line cut off by the end of the file. They also
 * check that damaged lines and control bytes refuse the log and that the error names the line.
 */
#include "host/logs/cabrillo_reader.h"

#include <gtest/gtest.h>

#include "host/logs/log_format.h"

namespace sptdc::host {

namespace {

// A QSO's values joined by blanks: number, line, kHz, band, mode, date and
// time, own call, sent RST and locator, call, received RST and locator.
std::string Fields(const LogQso& q) {
  // Integer division gives whole kilohertz. An empty role leaves two blanks side by side, as in
  // the expected lines below.
  const std::string time = q.time.AsDateTime().Format("%Y-%m-%d %H%M");
  std::string fields =
      std::to_string(q.number) + " " + std::to_string(q.line) + " " + std::to_string(q.frequencyHz / 1000);
  for (std::string_view text : {q.band(), q.mode(), std::string_view(time), q.ownCall(), q.sentRst(),
                                q.sentExchange(), q.call(), q.receivedRst(), q.receivedExchange()}) {
    fields.append(" ").append(text);
  }
  return fields;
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
  // power is kept upper-cased, while HeaderValue returns the value as written. The header name
  // matched despite its lower case and the blank before the colon.
  EXPECT_EQ(read.power, "LOW");
  ASSERT_NE(read.HeaderValue("CATEGORY-POWER"), nullptr);
  EXPECT_EQ(*read.HeaderValue("CATEGORY-POWER"), "low");
  // Lines count from START-OF-LOG as 1. The nine-field form has no RSTs, so those roles stay
  // empty, and a trailing eleventh field does not show here. 1825 kHz falls in 160m, 999 kHz in no
  // band, and the QSO line after END-OF-LOG is never read.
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
    // With no line end after it, a damaged last QSO line is taken as cut short. Unlike a damaged
    // line elsewhere, the QSOs before it are kept.
    ASSERT_FALSE(ReadCabrillo(head + last, &read, &error));
    EXPECT_TRUE(error.lastLineCutShort);
    EXPECT_EQ(error.line, 3u);
    ASSERT_EQ(read.qsos.size(), 1u) << "the QSOs before it stand";
    EXPECT_EQ(read.qsos[0].call(), "K1AB");
  }
  ContestLog read;
  CabrilloError error;
  // Only a QSO line can be cut short, so END-OF-LOG: with no line end is read without fault.
  EXPECT_TRUE(ReadCabrillo(head + "END-OF-LOG:", &read, &error)) << "a last line that is not a QSO line";
  EXPECT_EQ(read.qsos.size(), 1u);
}

TEST(CabrilloReaderTest, ReadsLinesEndedByCrAlone) {
  ContestLog log;
  CabrilloError error;
  ASSERT_TRUE(
      ReadCabrillo("START-OF-LOG: 3.0\rCALLSIGN: K1ZZT\rQSO: 1825 CW 2024-12-28 2159 K1ZZT FN42 K1AB FN42\r"
                   "QSO: 1825 CW 2024-12-28 2201 K1ZZT FN42 K2AB FN42\rEND-OF-LOG:\r",
                   &log, &error))
      << error.message;
  EXPECT_EQ(log.ownCall, "K1ZZT");
  ASSERT_EQ(log.qsos.size(), 2u);
  EXPECT_EQ(log.qsos[1].call(), "K2AB");
  EXPECT_EQ(log.qsos[1].line, 4u);
}

// A byte that would break or forge a line of the plug-in's files refuses
// the log, naming the line; so does a NUL byte anywhere.
TEST(CabrilloReaderTest, RefusesControlBytesInWhatReachesThePluginAndNulBytesAnywhere) {
  const struct {
    std::string line;
    const char* message;
  } cases[] = {
      {"QSO: 1825 CW 2024-12-28 2201 K1ZZT FN42 W1\x1B]0;X FN42", "the control byte 0x1B"},
      {"QSO: 1825 CW 2024-12-28 2201 K1ZZT FN42 W1AW\x7F FN42", "the control byte 0x7F"},
      {"CALLSIGN: K1ZZT\tCLAIMED-SCORE: 99999", "the control byte 0x09"},
      {"CALLSIGN: K1ZZT\x0B", "the control byte 0x0B"},
      {std::string("SOAPBOX: a NUL \0 here", 22), "a NUL byte"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    ContestLog log;
    CabrilloError error;
    ASSERT_FALSE(ReadCabrillo(
        "START-OF-LOG: 3.0\nQSO: 1825 CW 2024-12-28 2159 K1ZZT FN42 K1AB FN42\n" + c.line + "\nEND-OF-LOG:\n",
        &log, &error));
    EXPECT_EQ(error.line, 3u);
    EXPECT_NE(error.message.find(c.message), std::string::npos) << error.message;
  }
  // Blanks of any kind between the fields of a QSO line stay separators.
  ContestLog log;
  CabrilloError error;
  // A tab inside SOAPBOX text is accepted here, while one in the CALLSIGN value above refused the
  // log.
  EXPECT_TRUE(
      ReadCabrillo("START-OF-LOG: 3.0\nSOAPBOX: a\ttab\nQSO:\t1825 CW 2024-12-28 2159 K1ZZT FN42 K1AB FN42\n",
                   &log, &error))
      << error.message;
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
    // find always matches the empty string, so where no lookalike is expected the text itself must
    // be empty.
    if (!*c.lookalike) {
      EXPECT_EQ(lookalike, "");
    }
  }
  // A NUL byte makes a binary file only of what is no log: in a log the
  // reader names it at its record and byte, wherever it stands.
  std::string lookalike;
  // The NUL at offset 3 marks this head as binary, yet a NUL after an ADIF tag still leaves the
  // format ADIF, so that the reader can report it at its record and byte.
  EXPECT_EQ(DetectLogFormat(std::string("MZ\x90\0\x03", 5), &lookalike), LogFormat::kUnknown);
  EXPECT_NE(lookalike.find("binary"), std::string::npos);
  EXPECT_NE(lookalike.find("a NUL byte at offset 3"), std::string::npos) << lookalike;
  EXPECT_EQ(DetectLogFormat(std::string("<CALL:4>\0\x01", 10), &lookalike), LogFormat::kAdif);
}

}  // namespace

}  // namespace sptdc::host
