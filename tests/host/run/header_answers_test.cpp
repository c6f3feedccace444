/*
 * Checks how --header KEY=VALUE texts become answers for the Cabrillo header form, and how those
 * answers become the form's input lines. The key may be the Cabrillo tag, the field label or a
 * settings key, in any case and with underscores for hyphens. List values match in any case and
 * come back upper-cased, while free text keeps its case. Faults start with the field and what it
 * takes.
 */
#include "host/run/header_answers.h"

#include <gtest/gtest.h>

#include <sstream>

namespace sptdc::host {

namespace {

TEST(HeaderAnswersTest, KeysByTagLabelOrSettingsKeyAndListEntriesInAnyCase) {
  const struct {
    const char* text;
    const char* label;
    const char* value;
  } cases[] = {
      {"CATEGORY-POWER=low", "CATEGORY-POWER", "LOW"},
      {"Category_Power=QRP", "CATEGORY-POWER", "QRP"},
      {"category=checklog", "CATEGORY-OPERATOR", "CHECKLOG"},      // the settings key
      {"EMAIL=k1zzt@example.org", "E-MAIL", "k1zzt@example.org"},  // the Cabrillo tag
      {"e-mail=", "E-MAIL", ""},
      {"Address_St_Prov=MA", "ADDRESS-STATE-PROVINCE", "MA"},
      {"category-mode=cw", "CATEGORY-MODE", "CW"},
      {"NAME=Ann = Example", "NAME", "Ann = Example"},
      {"soapbox=one\\ntwo", "SOAPBOX", "one\\ntwo"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    HeaderAnswer answer;
    std::string error;
    ASSERT_TRUE(ReadHeaderAnswer(c.text, &answer, &error)) << error;
    EXPECT_STREQ(answer.field->label, c.label);
    EXPECT_EQ(answer.value, c.value);
  }
}

TEST(HeaderAnswersTest, FaultsNameTheFieldAndWhatItTakes) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"CATEGORY-MODE=2", "--header CATEGORY-MODE=2: not a value of CATEGORY-MODE, which takes: CW"},
      {"CATEGORY-POWER=100W",
       "--header CATEGORY-POWER=100W: not a value of CATEGORY-POWER, which takes: HIGH, "
       "LOW, QRP"},
      {"CLAIMED=2687", "--header CLAIMED: the header form only shows this field and keeps no answer"},
      {"POWER=LOW", "--header POWER: no such header field; the fields: CONTEST, CALLSIGN, CATEGORY-OPERATOR"},
      {"NAME", "--header needs KEY=VALUE, not NAME"},
      {"NAME=Ann\nExample", "--header NAME: only SOAPBOX takes more than one line"},
      {"SOAPBOX=one\n.\ntwo", "--header SOAPBOX: a SOAPBOX line may not be \".\", nor the first one empty"},
      {"SOAPBOX=\\nsecond", "--header SOAPBOX: a SOAPBOX line may not be \".\", nor the first one empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    HeaderAnswer answer;
    std::string error;
    EXPECT_FALSE(ReadHeaderAnswer(c.text, &answer, &error));
    EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message) << error;
  }
}

TEST(HeaderAnswersTest, TheFormsInputAnswersByPositionAndConfirms) {
  std::vector<HeaderAnswer> answers(4);
  std::string error;
  ASSERT_TRUE(ReadHeaderAnswer("NAME=Ann", &answers[0], &error));
  ASSERT_TRUE(ReadHeaderAnswer("CLUB=", &answers[1], &error));
  ASSERT_TRUE(ReadHeaderAnswer("SOAPBOX=one\\ntwo", &answers[2], &error));
  ASSERT_TRUE(ReadHeaderAnswer("name=Bob", &answers[3], &error));
  // The input has one line per field, in HeaderFields order. An empty line keeps a field's value
  // and '.' empties it. A later answer to the same field wins. SOAPBOX's backslash-n splits into
  // lines closed by '.', and a final OK confirms the form.
  std::vector<std::string> expected;
  for (const HeaderField& field : HeaderFields()) {
    const std::string label = field.label;
    if (label == "NAME") {
      expected.push_back("Bob");  // the later answer
    } else if (label == "CLUB") {
      expected.push_back(".");  // emptied
    } else if (label == "SOAPBOX") {
      expected.insert(expected.end(), {"one", "two", "."});
    } else {
      expected.push_back("");  // keeps its value
    }
  }
  expected.push_back("OK");
  std::vector<std::string> lines;
  std::istringstream input(HeaderFormInput(answers));
  for (std::string line; std::getline(input, line);) lines.push_back(line);
  EXPECT_EQ(lines, expected);
}

}  // namespace

}  // namespace sptdc::host
