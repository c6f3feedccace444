/*
 * Tests QsoFromAdif, which maps one ADIF record's fields onto the roles of a LogQso, and
 * CutValuesAtATag, which trims values that ran on into a following tag. Record builds the input
 * from a field list, and each test reads the roles back: own call, call, time, frequency, mode,
 * reports, exchanges and band. Fallbacks are checked in order: OPERATOR stands in for an empty
 * STATION_CALLSIGN, MY_GRIDSQUARE for a blank STX_STRING, and a band derived from FREQ for a
 * missing or empty BAND.
 */
#include "host/logs/adif_log.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

// Fields keep the order given, which matters where two fields of one role compete.
AdifRecord Record(std::vector<AdifField> fields) {
  AdifRecord record;
  record.fields = std::move(fields);
  return record;
}

TEST(QsoFromAdifTest, MapsEveryRole) {
  // The second argument becomes both the QSO's number and its line, as the checks below show.
  const LogQso qso = QsoFromAdif(Record({{"CALL", "K1AB"},
                                         {"STATION_CALLSIGN", "W1XX"},
                                         {"OPERATOR", "W1OP"},
                                         {"QSO_DATE", "20241228"},
                                         {"TIME_ON", "220530"},
                                         {"FREQ", "1.822999"},
                                         {"MODE", "CW"},
                                         {"RST_SENT", "599"},
                                         {"RST_RCVD", "579"},
                                         {"STX_STRING", "FN42"},
                                         {"MY_GRIDSQUARE", "FN31pr"},
                                         {"SRX_STRING", "EN61"},
                                         {"GRIDSQUARE", "EN52"},
                                         {"BAND", "160M"}}),
                                 7);
  EXPECT_EQ(qso.number, 7u);
  EXPECT_EQ(qso.line, 7u);
  EXPECT_EQ(qso.ownCall(), "W1XX");
  EXPECT_EQ(qso.call(), "K1AB");
  EXPECT_EQ(qso.time.state, QsoTime::kValid);
  EXPECT_EQ(qso.time.date, (CivilDate{2024, 12, 28}));
  EXPECT_EQ(qso.time.second, 22 * 3600 + 5 * 60 + 30);
  // FREQ 1.822999 MHz becomes exactly 1822999 Hz, with no rounding through floating point.
  EXPECT_EQ(qso.frequencyHz, 1822999u);
  EXPECT_EQ(qso.mode(), "CW");
  EXPECT_EQ(qso.sentRst(), "599");
  EXPECT_EQ(qso.receivedRst(), "579");
  EXPECT_EQ(qso.sentExchange(), "FN42");
  EXPECT_EQ(qso.receivedExchange(), "EN61");
  EXPECT_EQ(qso.band(), "160M") << "BAND as written";
}

TEST(QsoFromAdifTest, FallsBackInOrder) {
  // STATION_CALLSIGN is empty, so OPERATOR gives the own call. STX_STRING is only a blank, so
  // MY_GRIDSQUARE is sent. There is no BAND, so the band comes from FREQ.
  LogQso qso = QsoFromAdif(Record({{"OPERATOR", "W1OP"},
                                   {"STATION_CALLSIGN", ""},
                                   {"MY_GRIDSQUARE", "fn31pr"},
                                   {"GRIDSQUARE", "JO2"},
                                   {"FREQ", "1.8"},
                                   {"STX_STRING", " "}}),
                           1);
  EXPECT_EQ(qso.ownCall(), "W1OP");
  EXPECT_EQ(qso.sentExchange(), "fn31pr") << "as written: normal forms cut a locator to its square";
  EXPECT_EQ(qso.receivedExchange(), "JO2");
  EXPECT_EQ(qso.band(), "160m") << "the ADIF band of FREQ";

  // The frequency is still kept even though no band holds it. With neither QSO_DATE nor TIME_ON
  // the time is kMissing, and with no own-call field the own call is empty.
  qso = QsoFromAdif(Record({{"FREQ", "2.5"}, {"BAND", ""}}), 1);
  EXPECT_EQ(qso.ownCall(), "");
  EXPECT_EQ(qso.band(), "") << "no band holds 2.5 MHz";
  EXPECT_EQ(qso.frequencyHz, 2500000u);
  EXPECT_EQ(qso.sentExchange(), "");
  EXPECT_EQ(qso.time.state, QsoTime::kMissing);

  // A FREQ that does not parse clears hasFrequency, and so no band can be derived.
  qso = QsoFromAdif(Record({{"FREQ", "1.8x"}}), 1);
  EXPECT_FALSE(qso.hasFrequency);
  EXPECT_EQ(qso.band(), "");
}

TEST(QsoFromAdifTest, ValuesRunningIntoTheNextTagAreCutBeforeIt) {
  const struct {
    const char* value;
    const char* cut;  // null: not cut
  } cases[] = {
      {"G3XTT\n<QS", "G3XTT"},                  // the next tag's name cut by the length
      {"G3XTT \r\n<QSO_DATE:8>2024", "G3XTT"},  // a whole tag taken in
      {"G3XTT <", "G3XTT"},
      {"a <b> c", "a"},
      {"G3XTT", nullptr},
      {"I <3 topband", nullptr},
      {"<>", nullptr},
  };
  // Only a "<" that opens what may be a tag cuts the value, and the blanks and line ends before it
  // go too. "<3" and "<>" leave the value whole.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const AdifRecord record = Record({{"CALL", "K1AB"}, {"NOTES", c.value}});
    AdifRecord cut;
    // Each cut field yields one entry, its name with the original value in quotes. The record with
    // its values cut is written to cut, and untouched fields such as CALL keep their values.
    const std::vector<std::string> fields = CutValuesAtATag(record, &cut);
    if (!c.cut) {
      // A value left whole yields no entry, and cut is not checked then.
      EXPECT_TRUE(fields.empty());
      continue;
    }
    EXPECT_EQ(fields, std::vector<std::string>{"NOTES (\"" + std::string(c.value) + "\")"});
    ASSERT_EQ(cut.fields.size(), 2u);
    EXPECT_EQ(cut.fields[0].value, "K1AB");
    EXPECT_EQ(cut.fields[1].value, c.cut);
  }
}

TEST(QsoFromAdifTest, DateAndTimeStates) {
  const struct {
    const char* date;
    const char* time;
    QsoTime::State state;
    bool hasDate;
  } cases[] = {
      {"20241228", "2205", QsoTime::kValid, true},       {"20241228", nullptr, QsoTime::kMissing, true},
      {nullptr, "2205", QsoTime::kMissing, false},       {"20241228", "", QsoTime::kMissing, true},
      {"20241328", "2205", QsoTime::kUnreadable, false}, {"20241228", "22:05", QsoTime::kUnreadable, true},
  };
  // A missing QSO_DATE, or a missing or empty TIME_ON, gives kMissing; a date or time that does
  // not parse gives kUnreadable. hasDate is true only when QSO_DATE parsed, whatever the time did.
  for (const auto& c : cases) {
    std::vector<AdifField> fields;
    if (c.date) fields.push_back({"QSO_DATE", c.date});
    if (c.time) fields.push_back({"TIME_ON", c.time});
    const LogQso qso = QsoFromAdif(Record(fields), 1);
    SCOPED_TRACE(std::string(c.date ? c.date : "-") + " " + (c.time ? c.time : "-"));
    EXPECT_EQ(qso.time.state, c.state);
    EXPECT_EQ(qso.time.hasDate, c.hasDate);
    if (c.state == QsoTime::kValid) {
      // AsDateTime counts days as a double: 45654 whole days for 2024-12-28, plus 22:05 as
      // 1325/1440 of a day.
      EXPECT_EQ(qso.time.AsDateTime().days, 45654.0 + (22 * 60 + 5) / 1440.0);
    }
  }
}

}  // namespace

}  // namespace sptdc::host
