/*
 * Checks CSV output. CsvField quotes a field only when it holds a comma, a quote, CR or LF, and
 * doubles any quote inside it. It puts an apostrophe before a leading =, +, - or @. CsvRow joins
 * fields with commas and ends with CRLF. PrintQsoCsv writes a header row, then one row per QSO, to
 * a FILE.
 */
#include "host/output/qso_csv.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "host/output/csv.h"

namespace sptdc::host {

namespace {

TEST(CsvTest, QuotesOnlyWhereNeeded) {
  EXPECT_EQ(CsvField("W1AW"), "W1AW");
  EXPECT_EQ(CsvField(""), "");
  EXPECT_EQ(CsvField("a,b"), "\"a,b\"");
  EXPECT_EQ(CsvField("say \"hi\""), "\"say \"\"hi\"\"\"");
  EXPECT_EQ(CsvField("two\r\nlines"), "\"two\r\nlines\"");
  EXPECT_EQ(CsvRow({"a", "", "b,c"}), "a,,\"b,c\"\r\n");
}

// A spreadsheet runs a cell that begins with =, +, - or @ as a formula: such
// a cell gets a leading quote, which shows it as text.
TEST(CsvTest, NeutralisesCellsThatASpreadsheetWouldRun) {
  // The apostrophe goes inside the quotes, since the field needs quoting for its commas and
  // quotes.
  EXPECT_EQ(CsvField("=HYPERLINK(\"http://x\",\"W1AW\")"), "\"'=HYPERLINK(\"\"http://x\"\",\"\"W1AW\"\")\"");
  EXPECT_EQ(CsvField("+1"), "'+1");
  EXPECT_EQ(CsvField("-2+3"), "'-2+3");
  EXPECT_EQ(CsvField("@SUM(A1)"), "'@SUM(A1)");
  // Only the first character matters: = inside a field is left alone.
  EXPECT_EQ(CsvField("W1=AW"), "W1=AW");
  EXPECT_EQ(CsvField("Invalid DateTime"), "Invalid DateTime");
}

TEST(QsoCsvTest, AHeaderRowThenOneRowPerQso) {
  QsoRow counted;
  counted.date = "2024-12-28";
  counted.time = "2130";
  counted.call = "N3YHH";
  counted.sent = "FN42";
  counted.received = "FN10";
  counted.km = 547;
  counted.points = 2;
  QsoRow rejected = counted;
  // The note is set after the copy is made, so the rejected row has an empty note.
  counted.note = "past 14 hours of operating";
  // A distance of -1 prints as an empty km field.
  rejected.km = -1;
  rejected.points = 0;
  rejected.received = "FN4";
  rejected.verdict.kind = QsoVerdict::kRejected;
  // For a rejected QSO, the reason takes the place of "counted" in the verdict column.
  rejected.verdict.reason = std::make_shared<const std::string>("INCORRECT RECIEVED LOCATOR !!!");

  // A temporary file holds what PrintQsoCsv writes, so it can be read back and compared.
  std::FILE* out = std::tmpfile();
  ASSERT_NE(out, nullptr);
  PrintQsoCsv({counted, rejected}, out);
  std::rewind(out);
  std::string text;
  for (int c; (c = std::fgetc(out)) != EOF;) text += char(c);
  std::fclose(out);
  EXPECT_EQ(text,
            "date,time,call,sent,received,km,points,verdict,note\r\n"
            "2024-12-28,2130,N3YHH,FN42,FN10,547,2,counted,past 14 hours of operating\r\n"
            "2024-12-28,2130,N3YHH,FN42,FN4,,0,INCORRECT RECIEVED LOCATOR !!!,\r\n");
}

}  // namespace

}  // namespace sptdc::host
