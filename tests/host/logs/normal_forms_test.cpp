/*
 * Checks that QSOs read from ADIF text come out in one normal form: calls, modes and locators
 * upper case, band units lower case, blanks trimmed and six-character locators cut to their
 * square. Records are then sorted by time, with undated ones last and their record numbers
 * reported. The Normalised helper runs the same path as a logger: ReadAdif hands each record to a
 * visitor, which builds a LogQso and normalises it, and then SortByTime orders the list and
 * returns the undated record numbers.
 */
#include "host/logs/normal_forms.h"

#include <gtest/gtest.h>

#include <sstream>

#include "host/logs/adif_log.h"
#include "host/logs/time_order.h"

namespace sptdc::host {

namespace {

// The QSOs of an ADI text in normal form and time order, one line each:
// "ownCall|call|band|mode|sent|received|time state".
std::vector<std::string> Normalised(const std::string& adi, std::vector<std::size_t>* undated) {
  std::istringstream in(adi);
  std::vector<LogQso> qsos;
  // The visitor ignores its two pointer arguments and returns true for every record, so reading
  // goes on to the end of the text.
  const auto visit = [&qsos](const AdifRecord& record, std::uint64_t number, std::uint64_t*, std::string*) {
    // The record number is the record's place in the log, counted from 1, and it is what
    // SortByTime reports for undated QSOs.
    qsos.push_back(QsoFromAdif(record, std::size_t(number)));
    NormaliseQso(&qsos.back());
    return true;
  };
  AdifError error;
  // EXPECT rather than ASSERT, so that a failed read still shows the lines that were built and the
  // reader's message.
  EXPECT_TRUE(ReadAdif(in, QsoAdifFieldNames(), visit, &error)) << error.message;
  *undated = SortByTime(&qsos);
  std::vector<std::string> lines;
  for (const LogQso& q : qsos) {
    std::string line;
    for (std::string_view text :
         {q.ownCall(), q.call(), q.band(), q.mode(), q.sentExchange(), q.receivedExchange()}) {
      line.append(text).append("|");
    }
    // The time state closes the line without a bar: 0 for a readable time, 1 for a missing one and
    // 2 for an unreadable one, as the cases expect.
    lines.push_back(line + std::to_string(q.time.state));
  }
  return lines;
}

TEST(NormalFormsTest, LogsAsALoggerStoresThem) {
  const struct {
    const char* name;
    const char* adi;
    // The expected lines in sorted order.
    std::vector<std::string> passed;
    // The record numbers expected to be reported as undated.
    std::vector<std::size_t> undated;
  } cases[] = {
      {"case and blanks",
       "<CALL:7> w6uhm\t<BAND:5>160M <MODE:3>cw <STATION_CALLSIGN:6>k1zzt <STX_STRING:5>FN42 "
       "<SRX_STRING:5> IO91<QSO_DATE:8>20241228<TIME_ON:4>2200<EOR>",
       {"K1ZZT|W6UHM|160m|CW|FN42|IO91|0"},
       {}},
      {"newest first, equal times keep their order",
       "<CALL:2>C3<QSO_DATE:8>20241229<TIME_ON:6>010000<EOR>"
       "<CALL:2>B2<QSO_DATE:8>20241228<TIME_ON:4>2300<EOR>"
       "<CALL:2>A1<QSO_DATE:8>20241228<TIME_ON:4>2300<EOR>",
       {"|B2|||||0", "|A1|||||0", "|C3|||||0"},
       {}},
      {"6-character locators cut to their square from every field, in upper case",
       "<CALL:2>A1<GRIDSQUARE:6>en53li<MY_GRIDSQUARE:7> FN42hn<QSO_DATE:8>20241228<TIME_ON:4>2200<EOR>"
       "<CALL:2>B2<SRX_STRING:6>EN53LI<STX_STRING:4>fn42<QSO_DATE:8>20241228<TIME_ON:4>2201<EOR>",
       {"|A1|||FN42|EN53|0", "|B2|||FN42|EN53|0"},
       {}},
      {"missing or unreadable times go last in log order; a band not enumerated stays as written",
       "<CALL:2>A1<BAND:5>Top  <QSO_DATE:8>20241228<EOR>"
       "<CALL:2>B2<QSO_DATE:8>20241228<TIME_ON:4>2200<EOR>"
       "<CALL:2>C3<QSO_DATE:8>20241328<TIME_ON:4>2100<EOR>",
       {"|B2|||||0", "|A1|Top||||1", "|C3|||||2"},
       {1, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::size_t> undated;
    // Two records at the same time keep their log order, so B2 stays ahead of A1, and both come
    // before C3 of the next day.
    EXPECT_EQ(Normalised(c.adi, &undated), c.passed);
    EXPECT_EQ(undated, c.undated);
  }
}

TEST(NormalFormsTest, LocatorsAsTheSquaresTheRulesCount) {
  const struct {
    const char* text;
    const char* normal;
    bool shortened;
  } cases[] = {
      {"fm29aa", "FM29", true},        {"FN42hn12", "FN42", true},
      {" io91wm ", "IO91", true},      {"fn20", "FN20", false},
      {"FN4", "FN4", false},           {"JO21QZ", "JO21QZ", false},  // Z: no subsquare
      {"FN42hnx", "FN42hnx", false},   {"SZ42", "SZ42", false},      // S: no field
      {"599 FN42", "599 FN42", false}, {"", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The flag starts as the opposite of the expected value, so the test can tell whether
    // NormalLocator wrote it at all.
    bool shortened = !c.shortened;
    EXPECT_EQ(NormalLocator(c.text, &shortened), c.normal);
    EXPECT_EQ(shortened, c.shortened);
  }
  LogQso qso;
  qso.SetText(QsoText::kSentExchange, "FN42hn");
  qso.SetText(QsoText::kReceivedExchange, "jo21qk");
  // The return value counts the fields that were shortened: here one in each exchange.
  EXPECT_EQ(NormaliseQso(&qso), 2) << "both exchanges shortened";
}

TEST(NormalFormsTest, CheckArgumentsTakeTheSameForm) {
  // Calls lose their surrounding blanks and tabs and become upper case.
  EXPECT_EQ(NormalCall(" w6uhm\t"), "W6UHM");
  EXPECT_EQ(NormalBand("160M "), "160m");
  EXPECT_EQ(NormalBand("70CM"), "70cm");
  // A band name without a recognised unit is kept exactly as written.
  EXPECT_EQ(NormalBand("TOP"), "TOP");
}

}  // namespace

}  // namespace sptdc::host
