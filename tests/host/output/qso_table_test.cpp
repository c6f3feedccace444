/*
 * Checks that PrintQsoTable passes every field through Printable, so no control byte from a log
 * reaches the terminal, and that Printable escapes bytes outside printable ASCII. TableOf prints
 * the rows into a temporary file and reads them back as text.
 */
#include "host/output/qso_table.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "host/output/printable.h"

namespace sptdc::host {

namespace {

std::string TableOf(const std::vector<QsoRow>& rows) {
  std::FILE* out = std::tmpfile();
  EXPECT_NE(out, nullptr);
  PrintQsoTable(rows, out);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += char(c);
  std::fclose(out);
  return text;
}

TEST(PrintableTest, ShowsBytesOutsidePrintableAsciiAsHex) {
  // Called with one argument, Printable leaves printable ASCII as it is.
  EXPECT_EQ(Printable("W1AW"), "W1AW");
  // The length 12 keeps the NUL byte and everything after it in the string.
  EXPECT_EQ(Printable(std::string("\x1B]0;x\x07\r\n\0\x7F\xC3\xA9", 12), false),
            "\\x1B]0;x\\x07\\x0D\\x0A\\x00\\x7F\\xC3\\xA9");
}

// The table goes to a terminal: no byte of the log may steer it.
TEST(QsoTableTest, ShowsWhatTheLogHoldsWithoutSendingControlBytes) {
  QsoRow row;
  row.date = "2024-12-28";
  row.time = "2130";
  row.call = "W1\x1B[2J";
  row.sent = "FN42";
  row.received = "FN\x07";
  row.verdict.kind = QsoVerdict::kRejected;
  row.verdict.reason = std::make_shared<const std::string>("INCORRECT RECIEVED LOCATOR !!!\x1B]0;x");
  const std::string table = TableOf({row});
  EXPECT_EQ(table.find('\x1B'), std::string::npos) << table;
  EXPECT_EQ(table.find('\x07'), std::string::npos) << table;
  // The escaped call, the sent locator and the received locator stay in their columns, separated
  // by spaces.
  EXPECT_NE(table.find("W1\\x1B[2J    FN42   FN\\x07"), std::string::npos) << table;
  // The rejection reason ends the row and is escaped like the other fields.
  EXPECT_NE(table.find("INCORRECT RECIEVED LOCATOR !!!\\x1B]0;x\n"), std::string::npos) << table;
}

}  // namespace

}  // namespace sptdc::host
