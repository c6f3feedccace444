#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "cabrillo/cabrillo_log.h"
#include "cabrillo/ui/cabrillo_dialog.h"
#include "plugin/plugin.h"
#include "support/fake_platform.h"
#include "support/qso_builder.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

using testing::At;
using testing::Qso;
using testing::ReadFile;
using testing::WriteFile;

// The header lines for a confirmed header with the values of the dialog
// script below, up to the soapbox line.
std::string Header(int claimed, const std::string& version) {
  // Lines end in CRLF, and a field with no value still has a space after its colon. Only the
  // claimed score and the host version vary between tests.
  return "START-OF-LOG: 3.0\r\n"
         "LOCATION: DX\r\n"
         "CALLSIGN: PA3ABC\r\n"
         "CLUB: \r\n"
         "CONTEST: SPTDC\r\n"
         "CATEGORY-OPERATOR: SINGLE-OP\r\n"
         "CATEGORY-ASSISTED: NON-ASSISTED\r\n"
         "CATEGORY-BAND: 160M\r\n"
         "CATEGORY-MODE: CW\r\n"
         "CATEGORY-POWER: HIGH\r\n"
         "CATEGORY-STATION: FIXED\r\n"
         "CATEGORY-TRANSMITTER: ONE\r\n"
         "CLAIMED-SCORE: " +
         std::to_string(claimed) +
         "\r\n"
         "OPERATORS: PA3ABC\r\n"
         "NAME: Jan\r\n"
         "ADDRESS: \r\n"
         "ADDRESS-CITY: \r\n"
         "ADDRESS-STATE-PROVINCE: \r\n"
         "ADDRESS-POSTALCODE: \r\n"
         "ADDRESS-COUNTRY: \r\n"
         "EMAIL: \r\n"
         "CREATED-BY: Vexa " +
         version +
         "\r\n"
         "SOAPBOX: \r\n";
}

class CabrilloWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The script acts as the operator: it edits the dialog's fields and returns true for OK.
    // Fields it leaves alone keep the values the dialog showed. A test that sets the script to
    // nullptr gets a cancelled header.
    platform.operatorScript = [](Cabrillo& d) {
      d.Name = "Jan";
      d.Location = "DX";
      return true;
    };
  }

  // The callsign given here names the file; the dialog's Callsign only signs the header and QSO
  // lines.
  void StartExport(const std::string& call = "PA3ABC") { plugin.ResetStats(1, call, At(20, 0)); }

  testing::TempDir dir;
  FakePlatform platform;
  // Members are built in declaration order, so platform exists before plugin takes both of its
  // references to it.
  Plugin plugin{platform, platform};
};

TEST_F(CabrilloWriterTest, AnExportWithoutQsos) {
  StartExport();
  const std::string text = plugin.GetResult();
  // A written export leaves no "Hourly" text in the result; compare ACancelledHeaderMeansNoExport,
  // where it appears.
  EXPECT_EQ(text.find("Hourly"), std::string::npos);
  EXPECT_EQ(ReadFile("PA3ABC.cbr"), Header(0, "") + "END-OF-LOG:\r\n");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "File produced: PA3ABC.cbr");
  EXPECT_EQ(platform.messages[0].caption, "Output");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::kInformation);
}

TEST_F(CabrilloWriterTest, EveryStoredRecordBecomesAQsoLineInListOrder) {
  StartExport();
  plugin.AddData(Qso("DL1ABC", "160m", "CW", "JO21", "JO22", At(21, 5)));
  plugin.AddData(Qso("DL1ABC", "160m", "CW", "JO21", "JO22", At(21, 6)));  // dupe
  plugin.AddData(Qso("", "160m", "CW", "JO21", "JO22", At(21, 7)));
  plugin.AddData(Qso("W1AW", "160m", "cw", "JO21", "FN20", At(21, 8)));
  QsoInput odd = Qso("VERYLONGCALL/MM", "160m", "CW", "JO21QK", "JO22");
  odd.frequencyHz = 123456789;
  odd.time.status = DateTime::kInvalid;
  plugin.AddData(odd);
  QsoInput null = Qso("OK1XYZ");
  null.frequencyHz = 999;
  null.time.status = DateTime::kNull;
  plugin.AddData(null);
  plugin.AddData(Qso("OK1AB", "80m"));  // rejected: not in the log
  plugin.GetResult();
  EXPECT_EQ(ReadFile("PA3ABC.cbr"),
            Header(15, "") +
                "QSO:  1830 CW 2008-12-27 2105 PA3ABC        599 JO21   DL1ABC        599 JO22\r\n"
                "QSO:  1830 CW 2008-12-27 2106 PA3ABC        599 JO21   DL1ABC        599 JO22\r\n"
                "QSO:  1830 CW 2008-12-27 2107 PA3ABC        599 JO21                 599 JO22\r\n"
                "QSO:  1830 ?? 2008-12-27 2108 PA3ABC        599 JO21   W1AW          599 FN20\r\n"
                "QSO: 123456 CW Invalid DateTime PA3ABC        599 JO21QK  VERYLONGCALL/MM  599 JO22\r\n"
                "QSO:     0 CW  PA3ABC        599 JO21   OK1XYZ        599 JO22\r\n"
                "END-OF-LOG:\r\n");
}

// A second GetResult rewrites the same content rather than appending, and it shows a second
// message.
TEST_F(CabrilloWriterTest, RepeatedScoreRequestsWriteEachRecordOnce) {
  StartExport();
  plugin.AddData(Qso("DL1ABC"));
  plugin.GetResult();
  const std::string first = ReadFile("PA3ABC.cbr");
  plugin.GetResult();
  EXPECT_EQ(ReadFile("PA3ABC.cbr"), first);
  EXPECT_EQ(platform.messages.size(), 2u);
}

TEST_F(CabrilloWriterTest, TheCallsignOfTheDialogSignsTheLinesButNotTheFileName) {
  platform.operatorScript = [](Cabrillo& d) {
    d.Callsign = "PA3ABC/P";
    d.SoapBox = "First\r\nSecond";
    d.Category_Overlay = "6-HOURS";
    return true;
  };
  // Trimmed, with "/" made "_", this call gives the file name PA_PA3ABC.cbr. Each soapbox line
  // gets its own tag, and the overlay category is not written.
  StartExport(" PA/PA3ABC ");
  plugin.AddData(Qso("DL1ABC"));
  plugin.GetResult();
  const std::string log = ReadFile("PA_PA3ABC.cbr");
  EXPECT_NE(log.find("CALLSIGN: PA3ABC/P\r\n"), std::string::npos);
  EXPECT_NE(log.find("SOAPBOX: First\r\nSOAPBOX: Second\r\nQSO:  1830 CW 2008-12-27 2100 PA3ABC/P      599"),
            std::string::npos)
      << log;
  EXPECT_EQ(log.find("OVERLAY"), std::string::npos);
  EXPECT_EQ(platform.messages[0].text, "File produced: PA_PA3ABC.cbr");
}

// Header values and QSO fields from the host, the settings file or the
// dialog never end a line of the file: each control byte is written as "?",
// so no text can forge a header or QSO line. The soapbox's own line breaks
// stay lines of their own, each with its tag.
TEST_F(CabrilloWriterTest, ControlBytesInAFieldAreWrittenAsQuestionMarks) {
  // Settings values also carry CR, LF and ESC bytes, so all three sources (settings, dialog and
  // host) are checked together.
  platform.settings = {{"Name", "Jan\rCLAIMED-SCORE: 99999"}, {"Club", "\x1b[31mclub"}};
  platform.operatorScript = [](Cabrillo& d) {
    d.Location = "DX\nQSO: 1830 CW 2008-12-27 2100 K1ZZT 599 JO21 W1AW 599 JO22";
    d.SoapBox = "First\x7f\r\nSecond\tline";
    return true;
  };
  StartExport("PA3ABC\r\nCLAIMED-SCORE: 99999");
  plugin.AddData(Qso("W1AW\r\nQSO:  1830 CW 2008-12-27 2100 PA3ABC 599 JO21 K1ZZT 599 JO22", "160m", "CW",
                     "JO21\v", "JO22"));
  plugin.GetResult();
  const std::string log = ReadFile("PA3ABC__CLAIMED-SCORE_ 99999.cbr");
  EXPECT_NE(log.find("LOCATION: DX?QSO: 1830 CW 2008-12-27 2100 K1ZZT 599 JO21 W1AW 599 JO22\r\n"
                     "CALLSIGN: PA3ABC??CLAIMED-SCORE: 99999\r\n"
                     "CLUB: ?[31mclub\r\n"),
            std::string::npos)
      << log;
  EXPECT_NE(log.find("NAME: Jan?CLAIMED-SCORE: 99999\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("SOAPBOX: First?\r\nSOAPBOX: Second?line\r\n"
                     "QSO:  1830 CW 2008-12-27 2100 PA3ABC??CLAIMED-SCORE: 99999 599 JO21?  "
                     "W1AW??QSO:  1830 CW 2008-12-27 2100 PA3ABC 599 JO21 K1ZZT 599 JO22  599 JO22\r\n"
                     "END-OF-LOG:\r\n"),
            std::string::npos)
      << log;
  // The lines of an export without QSOs, the second soapbox line and the
  // one QSO; every CR and LF is part of a line end.
  const std::size_t lines = std::count(log.begin(), log.end(), '\n');
  // The header through one soapbox line gives 23 lines; END-OF-LOG gives 24; the second soapbox
  // line and the QSO give 26.
  EXPECT_EQ(lines, 26u) << log;
  EXPECT_EQ(static_cast<std::size_t>(std::count(log.begin(), log.end(), '\r')), lines);
  std::size_t lineEnds = 0;
  // Counting CRLF pairs, and matching that count to both the LF and the CR counts, shows that no
  // lone CR or LF is left.
  for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 1)) ++lineEnds;
  EXPECT_EQ(lineEnds, lines);
}

TEST_F(CabrilloWriterTest, TheHostVersionComesFromTheFirstVexaExecutable) {
  const struct {
    std::vector<std::string> executables;
    FileVersion version;
    const char* text;
  } cases[] = {
      {{"Other.exe", "Vexa.exe"}, {2, 19, 0, 0}, "2.19"},
      {{"Vexa.exe"}, {3, 1, 5, 7}, "3.1.5"},
      {{"MyVexa2.exe", "Vexa.exe"}, {10, 0, 3, 1}, "10.0.3"},
      {{"vexa.exe"}, {2, 19, 0, 0}, ""},  // the match is case-sensitive
      {{}, {2, 19, 0, 0}, ""},
  };
  for (const auto& c : cases) {
    platform.executables = c.executables;
    platform.versions.clear();
    // Every listed executable gets the same version, so these cases check only whether a match is
    // found, not which one.
    for (const std::string& exe : c.executables) platform.versions[exe] = c.version;
    StartExport();
    plugin.GetResult();
    EXPECT_NE(ReadFile("PA3ABC.cbr").find(std::string("CREATED-BY: Vexa ") + c.text + "\r\nSOAPBOX"),
              std::string::npos)
        << c.text;
  }
  // A Vexa executable without a version resource gives no version.
  platform.executables = {"Vexa.exe"};
  platform.versions.clear();
  StartExport();
  plugin.GetResult();
  EXPECT_NE(ReadFile("PA3ABC.cbr").find("CREATED-BY: Vexa \r\n"), std::string::npos);
}

TEST_F(CabrilloWriterTest, AFailedWriteKeepsTheOldFileAndSaysSo) {
  WriteFile("PA3ABC.cbr", "the previous log\r\n");
  StartExport();
  // The fake fails the replacement after StartExport, so the header is confirmed but the new
  // content never lands.
  platform.failReplace = true;
  plugin.GetResult();
  EXPECT_EQ(ReadFile("PA3ABC.cbr"), "the previous log\r\n");
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "File not produced: PA3ABC.cbr");
  EXPECT_EQ(platform.messages[0].icon, MessageIcon::kWarning);

  // A successful write replaces the old content completely.
  platform.failReplace = false;
  // No new StartExport is made, and the header answers from the first run are written unchanged.
  plugin.GetResult();
  EXPECT_EQ(ReadFile("PA3ABC.cbr"), Header(0, "") + "END-OF-LOG:\r\n");
}

TEST_F(CabrilloWriterTest, ALogNameThatCannotBeWrittenIsNotProduced) {
  // A directory in the log's place cannot be replaced; it must stay a directory, and a warning
  // must be shown.
  std::filesystem::create_directory("PA3ABC.cbr");
  StartExport();
  plugin.GetResult();
  EXPECT_EQ(platform.messages[0].text, "File not produced: PA3ABC.cbr");
  EXPECT_TRUE(std::filesystem::is_directory("PA3ABC.cbr"));
}

TEST_F(CabrilloWriterTest, ACancelledHeaderMeansNoExport) {
  // Cancelling gives the plain result text containing "Hourly", with no file and no message box.
  platform.operatorScript = nullptr;
  StartExport();
  plugin.AddData(Qso("DL1ABC"));
  EXPECT_NE(std::string(plugin.GetResult()).find("Hourly"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists("PA3ABC.cbr"));
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace sptdc
