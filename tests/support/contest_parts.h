// The parts of the contest generator (contest_generator.h): its random
// numbers, its stations and their calls.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "support/contest_generator.h"

namespace sptdc::testing::contest {

// SplitMix64: the same numbers on every platform and standard library.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next();
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  int Between(int low, int high) { return low + Below(high - low + 1); }  // both included
  double Unit() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
  bool Chance(double p) { return Unit() < p; }

 private:
  std::uint64_t state_;
};

// Calls that a single miscopy cannot turn into each other: a call joins the
// book only when it shares no key with a call in it, a key being the call
// itself or the call less one character (two calls one edit apart always
// share one).
class CallBook {
 public:
  bool Add(const std::string& call);
  // A miscopy of a call in the book (one character changed, added, removed,
  // or two neighbours swapped) that shares a key with that call only; empty
  // when the tries found none.
  std::string Miscopy(const std::string& call, Random* random) const;

 private:
  std::unordered_map<std::string, std::string> owner_;  // key -> the call it came from
};

struct Station {
  std::string call;
  std::string locator;    // 4 characters
  double latitude = 0.0;  // radians
  double longitude = 0.0;
  bool hasLog = false;
  std::string powerTag;     // CATEGORY-POWER as written; empty when missing
  std::string scoredPower;  // HIGH, LOW or QRP
  bool checkLog = false;
  bool longDay = false;      // on the air more than 14 hours
  bool outOfPeriod = false;  // also works a few QSOs outside the period
  int clockOffset = 0;       // minutes its clock is late
  int on = 0;                // active from this minute of the period ...
  int off = 0;               // ... to this one
  double weight = 1.0;       // how often others pick it
};

// The contest's first minute and last: QSOs inside the period lie in
// [kFirstMinute, kLastMinute] counted from its start.
constexpr int kFirstMinute = 20;
constexpr int kLastMinute = 1420;
constexpr int kPeriodMinutes = 1440;

// The stations of the plan: first those that send a log, then those that do not.
std::vector<Station> MakeStations(const ContestPlan& plan, Random* random, CallBook* book);
// A station that sends no log and is worked only once (for uniques); it is
// active whenever asked.
Station CasualStation(Random* random, CallBook* book);

// What the generator made a line to be, before the log's own rules apply.
enum class Intent { kOk, kBustedCall, kBustedGrid, kNil, kNoLog };

struct PlannedLine {
  std::uint32_t other = 0;  // the station worked
  int minute = 0;           // the true time of this side's line, from the period's start
  std::size_t order = 0;    // creation order, to keep equal times in a fixed order
  std::string call;         // as logged
  std::string received;     // as logged
  bool receivedValid = true;
  bool on160 = true;
  bool cw = true;
  Intent intent = Intent::kOk;
  std::string correct;
};

// A 160 m CW line inside the period: one that shows the QSO took place.
inline bool Matchable(const PlannedLine& line) {
  return line.on160 && line.cw && line.minute >= 0 && line.minute < kPeriodMinutes;
}

// The truth of every line of every log; each log's lines in its time order.
std::vector<std::vector<QsoTruth>> TruthOf(const std::vector<std::vector<PlannedLine>>& logs,
                                           const std::vector<Station>& stations);

// A locator one character from the given one, still a locator.
std::string OtherLocator(const std::string& locator, Random* random);

}  // namespace sptdc::testing::contest
