/*
 * Checks ParseHostOptions on whole argument lists. One group shows that commands, logs and options
 * may come in any order and land in the right HostOptions fields, with defaults and normalised
 * values. The other group lists usage faults, each of which must make the parse fail with an error
 * that contains a given phrase.
 */
#include "host/cli/options.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

// Options may come before the command, between the command and its log, and after the log.
TEST(HostOptionsTest, CommandsWithOptionsAnywhere) {
  HostOptions options;
  std::string error;
  ASSERT_TRUE(ParseHostOptions(
      {"--station", "W1XX", "score", "log.adi", "-C", "out", "--date", "2024-12-28", "--plugin", "lib/x.so"},
      &options, &error))
      << error;
  EXPECT_EQ(options.command, Command::kScore);
  EXPECT_EQ(options.logPath, "log.adi");
  EXPECT_EQ(options.station, "W1XX");
  EXPECT_EQ(options.directory, "out");
  EXPECT_EQ(options.pluginPath, "lib/x.so");
  ASSERT_TRUE(options.hasDate);
  EXPECT_EQ(options.date.year, 2024);
  EXPECT_EQ(options.date.month, 12);
  EXPECT_EQ(options.date.day, 28);

  // The same options object is reused. hasDate is now false and band is "160m" though neither was
  // given, so a parse does not keep values from the one before.
  ASSERT_TRUE(ParseHostOptions({"check", "log.adi", "K1AB", "--mode", "SSB"}, &options, &error));
  EXPECT_EQ(options.command, Command::kCheck);
  EXPECT_EQ(options.call, "K1AB");
  EXPECT_EQ(options.band, "160m");
  EXPECT_EQ(options.mode, "SSB");
  EXPECT_FALSE(options.hasDate);

  ASSERT_TRUE(ParseHostOptions({"grid", "jo21"}, &options, &error));
  EXPECT_EQ(options.command, Command::kGrid);
  EXPECT_EQ(options.gridText, "jo21");

  ASSERT_TRUE(ParseHostOptions({"export", "log.adi"}, &options, &error));
  EXPECT_EQ(options.command, Command::kExport);

  // --version wins over everything, even an unknown option, and the plug-in path is reset to empty
  // when none is given.
  ASSERT_TRUE(ParseHostOptions({"score", "--bogus", "--version"}, &options, &error));
  EXPECT_EQ(options.command, Command::kVersion);
  EXPECT_EQ(options.pluginPath, "");
  ASSERT_TRUE(ParseHostOptions({"--version", "--plugin", "lib/x.so"}, &options, &error));
  EXPECT_EQ(options.command, Command::kVersion);
  EXPECT_EQ(options.pluginPath, "lib/x.so");
  for (const std::vector<std::string>& help : {std::vector<std::string>{"--help"}, {"-h"}, {"help"}}) {
    ASSERT_TRUE(ParseHostOptions(help, &options, &error)) << error;
    EXPECT_EQ(options.command, Command::kHelp);
  }

  // "-" is accepted as the log path of list.
  ASSERT_TRUE(ParseHostOptions({"list", "--csv", "-"}, &options, &error)) << error;
  EXPECT_EQ(options.command, Command::kList);
  EXPECT_EQ(options.logPath, "-");
  EXPECT_TRUE(options.csv);
  ASSERT_TRUE(ParseHostOptions({"map", "log.cbr", "-o", "night.svg"}, &options, &error)) << error;
  EXPECT_EQ(options.command, Command::kMap);
  EXPECT_EQ(options.outputPath, "night.svg");
}

TEST(HostOptionsTest, TheOptionsOfTheCommandsThatReadALog) {
  HostOptions options;
  std::string error;
  // The locator "fn42hn" is kept as its square in upper case, "FN42". The start 15:00 on
  // 2024-12-28 becomes that date and 15 * 3600 = 54000 seconds.
  ASSERT_TRUE(ParseHostOptions(
      {"list", "log.adi", "--grid", "fn42hn", "--start", "2024-12-28T15:00Z", "--power", "qrp"}, &options,
      &error))
      << error;
  EXPECT_EQ(options.grid, "FN42");
  ASSERT_TRUE(options.hasStart);
  EXPECT_EQ(options.start.state, QsoTime::kValid);
  EXPECT_EQ(options.start.date, (CivilDate{2024, 12, 28}));
  EXPECT_EQ(options.start.second, 15 * 3600);
  EXPECT_EQ(options.power, PowerCategory::kQrp);

  // --header may be repeated; the answers keep their order, and an empty value such as "CLUB=" is
  // kept.
  ASSERT_TRUE(
      ParseHostOptions({"export", "log.adi", "--header", "NAME=Ann", "--header", "CLUB="}, &options, &error))
      << error;
  EXPECT_EQ(options.headerAnswers, (std::vector<std::string>{"NAME=Ann", "CLUB="}));
}

// The message is a part of the expected error, not all of it, so a case still matches when the
// error says more.
TEST(HostOptionsTest, UsageFaults) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{}, "no command"},
      {{"-C", "dir"}, "no command"},
      {{"scores", "log.adi"}, "unknown command"},
      {{"score"}, "takes one argument"},
      {{"score", "a.adi", "b.adi"}, "takes one argument"},
      {{"check", "log.adi"}, "takes two arguments"},
      {{"score", "log.adi", "--station"}, "needs a value"},
      {{"score", "log.adi", "--date", "28.12.2024"}, "--date needs a date"},
      {{"score", "log.adi", "--date", "2024-02-30"}, "--date needs a date"},
      // The plug-in shows years from 100 on; before, its report name would
      // say "Invalid DateTime".
      {{"score", "log.adi", "--date", "0050-01-01"}, "a year from 100 to 9999"},
      {{"score", "log.adi", "--station", "K1ZZT\r\nCLAIMED-SCORE: 99999"},
       "--station holds the control byte 0x0D"},
      {{"score", "log.adi", "--station", "K1ZZT\x1B[2J"}, "--station holds the control byte 0x1B"},
      {{"score", "log.adi", "--band", "80m"}, "belong to check"},
      {{"grid", "JO21", "--mode", "CW"}, "belong to check"},
      {{"score", "log.adi", "-x"}, "unknown option"},
      {{"help", "score"}, "help takes no argument"},
      {{"score", "log.adi", "--csv"}, "--csv belongs to list"},
      {{"list", "log.adi", "-o", "x.svg"}, "-o belongs to map"},
      {{"map", "log.adi"}, "map needs -o FILE.svg"},
      {{"score", "log.adi", "--grid", "FN4"}, "--grid needs a locator"},
      {{"score", "log.adi", "--grid", "FN"}, "--grid needs a locator"},
      {{"score", "log.adi", "--start", "2024-12-28 15:00"}, "--start needs a UTC time YYYY-MM-DDTHH:MMZ"},
      {{"score", "log.adi", "--start", "2024-12-28T24:00Z"}, "--start needs"},
      {{"score", "log.adi", "--power", "100W"}, "--power needs HIGH, LOW or QRP"},
      {{"grid", "FN42", "--power", "LOW"}, "belong to the commands that read a log"},
      {{"score", "log.adi", "--header", "NAME=Ann"}, "--header belongs to export"},
      {{"report", "log.adi"}, "report needs -o FILE.html"},
  };
  // Each case gets a fresh options object and error string, so no case can pass because of what an
  // earlier case left behind.
  for (const auto& c : cases) {
    HostOptions options;
    std::string error;
    EXPECT_FALSE(ParseHostOptions(c.args, &options, &error)) << c.message;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace

}  // namespace sptdc::host
