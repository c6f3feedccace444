// entrant.h - what a log's header says about its entrant, as the results
// carry it: own call, power category, check log, and the free texts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/logs/contest_log.h"

namespace sptdc::host::crosscheck {

enum class Power : std::uint8_t { kHigh, kLow, kQrp };

struct Entrant {
  std::string call;  // the log's own call, upper case
  Power power = Power::kHigh;
  // CATEGORY-POWER was missing or not HIGH, LOW or QRP: scored as HIGH.
  bool powerAssumed = false;
  std::string powerGiven;        // CATEGORY-POWER as the log gives it; empty when missing
  std::string categoryOperator;  // CATEGORY-OPERATOR, upper case; empty when missing
  bool checkLog = false;         // CATEGORY-OPERATOR: CHECKLOG
  std::string locator;           // GRID-LOCATOR, normalised; empty when missing
  std::string claimedScore;      // CLAIMED-SCORE as written
  std::string location;
  std::string operators;
  std::vector<std::string> soapbox;  // every SOAPBOX line, in file order
};

Entrant EntrantOf(const ContestLog& log);

// The locator a QSO line sent: its sent exchange when that is an accepted
// locator (normalised), else the log's own locator (GRID-LOCATOR).
std::string SentLocatorOf(const Entrant& entrant, const LogQso& qso);

// "HIGH", "LOW", "QRP".
const char* PowerName(Power power);

// The factor of a QSO with a station whose log was received in this power
// category: 1, 2 (LOW) or 4 (QRP).
int BonusFactor(Power power);

// The total times the category's multiplier (1, 1.5 or 3), rounded half up.
std::int64_t FinalScore(std::int64_t total, Power power);
// The multiplier as the results write it: "1", "1.5", "3".
const char* MultiplierText(Power power);

}  // namespace sptdc::host::crosscheck
