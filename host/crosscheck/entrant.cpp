/*
 * Reads a log's header into the entrant fields the results use, and holds the per-power rules: the
 * name, the QSO bonus factor, the final multiplier and its text. Power words are compared in upper
 * case, and anything but LOW or QRP is scored as HIGH.
 */
#include "host/crosscheck/entrant.h"

#include "host/crosscheck/contest_time.h"
#include "host/crosscheck/locator.h"
#include "util/ascii.h"

namespace sptdc::host::crosscheck {

namespace {

std::string HeaderOrEmpty(const ContestLog& log, const char* tag) {
  const std::string* value = log.HeaderValue(tag);
  // A missing tag gives an empty string, which the Entrant fields take to mean missing.
  return value ? *value : std::string();
}

}  // namespace

Entrant EntrantOf(const ContestLog& log) {
  Entrant entrant;
  entrant.call = UpperAscii(log.ownCall);
  entrant.powerGiven = log.power;
  const std::string power = UpperAscii(log.power);
  if (power == "LOW") {
    entrant.power = Power::kLow;
  } else if (power == "QRP") {
    entrant.power = Power::kQrp;
  } else {
    entrant.power = Power::kHigh;
    // Any value other than HIGH, an empty one included, is marked assumed; "high" counts as given
    // after upper-casing.
    entrant.powerAssumed = power != "HIGH";
  }
  entrant.categoryOperator = UpperAscii(HeaderOrEmpty(log, "CATEGORY-OPERATOR"));
  entrant.checkLog = entrant.categoryOperator == "CHECKLOG";
  entrant.locator = NormalLocator(log.ownLocator);
  entrant.claimedScore = HeaderOrEmpty(log, "CLAIMED-SCORE");
  entrant.location = HeaderOrEmpty(log, "LOCATION");
  entrant.operators = HeaderOrEmpty(log, "OPERATORS");
  // Every SOAPBOX tag is kept in header order, compared case-sensitively.
  for (const HeaderTag& line : log.header) {
    if (line.tag == "SOAPBOX") entrant.soapbox.push_back(line.value);
  }
  return entrant;
}

std::string SentLocatorOf(const Entrant& entrant, const LogQso& qso) {
  std::string sent = NormalLocator(std::string(qso.sentExchange()));
  // A sent exchange that is no accepted locator falls back to GRID-LOCATOR, which may itself be
  // empty.
  return IsAcceptedLocator(sent) ? sent : entrant.locator;
}

const char* PowerName(Power power) {
  switch (power) {
    case Power::kLow:
      return "LOW";
    case Power::kQrp:
      return "QRP";
    case Power::kHigh:
      break;
  }
  return "HIGH";
}

int BonusFactor(Power power) {
  switch (power) {
    case Power::kLow:
      return 2;
    case Power::kQrp:
      return 4;
    case Power::kHigh:
      break;
  }
  return 1;
}

std::int64_t FinalScore(std::int64_t total, Power power) {
  switch (power) {
    case Power::kLow:
      // total x 3/2, a half rounded up (towards positive infinity).
      return FloorDivide(total * 3 + 1, 2);
    case Power::kQrp:
      return total * 3;
    case Power::kHigh:
      break;
  }
  return total;
}

const char* MultiplierText(Power power) {
  switch (power) {
    case Power::kLow:
      return "1.5";
    case Power::kQrp:
      return "3";
    case Power::kHigh:
      break;
  }
  return "1";
}

}  // namespace sptdc::host::crosscheck
