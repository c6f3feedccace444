// check_lines.h - the working form of the QSO lines while a contest is
// checked: one flat array over all checked logs, calls as numbers, locators
// packed, and the pair index that finds a station's QSOs with another one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "host/crosscheck/contest_check.h"

namespace sptdc::host::crosscheck {

constexpr std::int32_t kNone = -1;

// Calls as numbers, each text once. Open addressing over the ids, with each
// call's hash kept: a look-up reads a few small arrays that stay in the
// cache, where a node-based map would chase a pointer per call.
class CallTable {
 public:
  CallTable() : slots_(1024, 0) {}
  std::uint32_t Id(const std::string& call);
  const std::string& Call(std::uint32_t id) const { return calls_[id]; }
  std::size_t size() const { return calls_.size(); }

 private:
  std::vector<std::uint32_t> slots_;   // id + 1, 0 for free; a power of two, at most half full
  std::vector<std::uint64_t> hashes_;  // per id
  std::vector<std::string> calls_;     // per id
};

// An accepted 4-character locator as a number; 0 for none.
std::uint32_t PackLocator(const std::string& locator);
std::string UnpackLocator(std::uint32_t packed);
std::array<char, 4> UnpackedLocator(std::uint32_t packed);

struct Line {
  std::uint32_t log = 0;       // index in the input
  std::uint32_t qso = 0;       // index in its log's qsos
  std::uint32_t own = 0;       // call id of the log's own call
  std::uint32_t worked = 0;    // call id of the worked call
  std::int64_t time = 0;       // instant after the log's clock correction, when timed
  std::uint32_t received = 0;  // packed received locator; 0 when not accepted
  std::uint32_t sent = 0;      // packed sent locator, else the log's own; 0 when neither is accepted
  bool timed = false;          // the time reads
  bool onBand = false;         // 160 m
  bool cw = false;
  bool inPeriod = false;
  bool refused = false;          // judged by the log alone (verdicts not-160m to over-14h)
  bool bustedCopy = false;       // matched as the QSO whose call was copied wrong
  std::int32_t partner = kNone;  // the line matched with this one
  // What the later steps need of the matched line, copied when the two are
  // matched (their logs are at hand then), so that those steps never reach
  // into another log's lines.
  struct Partner {
    std::uint32_t log = 0;
    std::uint32_t qso = 0;
    std::uint32_t sent = 0;
    std::int32_t timeDiff = 0;  // this line's time less the partner's, seconds
  } match;

  // A line that shows a QSO took place: 160 m CW inside the period, whatever
  // its verdict among invalid-grid, dupe and over-14h.
  bool Matchable() const { return timed && onBand && cw && inPeriod; }
};

// The lines of 160 m CW with a readable time, by (own call, worked call),
// each pair's lines in time order: one sorted array, and an open-addressing
// hash of each pair's place in it (a look-up reads one or two neighbouring
// slots, where a search of the array would miss the cache at most steps).
// The two directions of one pair of stations (a's lines with b, b's with a)
// lie side by side, so the steps that compare them walk the array in order.
class PairIndex {
 public:
  struct Entry {
    std::uint64_t pair;  // KeyOf(the lower call id of own and worked, the higher)
    std::int64_t time;
    std::uint32_t line;
    bool reversed;  // own is the higher call id
    bool inPeriod;  // after MarkPeriod: the line is matchable, known without reading it

    std::uint32_t Own() const { return static_cast<std::uint32_t>(reversed ? pair : pair >> 32); }
    std::uint32_t Worked() const { return static_cast<std::uint32_t>(reversed ? pair >> 32 : pair); }
  };
  using Range = std::pair<const Entry*, const Entry*>;

  // callCount: every call id of the lines is below it.
  PairIndex(const std::vector<Line>& lines, std::size_t callCount);

  // Moves every entry of each own call by that call's clock correction
  // (seconds taken off, per call id); a log's lines keep their order.
  void Shift(const std::vector<std::int64_t>& secondsByOwnCall);
  // Marks the entries from start (included) to end (not).
  void MarkPeriod(std::int64_t start, std::int64_t end);

  Range Find(std::uint32_t own, std::uint32_t worked) const;
  // The entries of the range with a time from begin to end, both included.
  static Range Within(Range range, std::int64_t begin, std::int64_t end);

  // Calls each(mine, theirs) for every pair of calls that both logged each
  // other: mine the lines of the lower call id with the higher, theirs the
  // other way round.
  template <typename Each>
  void ForEachPair(Each each) const;

  static std::uint64_t KeyOf(std::uint32_t own, std::uint32_t worked) {
    return (static_cast<std::uint64_t>(own) << 32) | worked;
  }

 private:
  struct Slot {
    std::uint64_t key;
    std::uint32_t begin;
    std::uint32_t end;
  };
  static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};  // no call id is 0xFFFFFFFF
  std::size_t SlotOf(std::uint64_t key) const {
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // a power of two, at most 70 % full
  int shift_ = 63;
};

template <typename Each>
void PairIndex::ForEachPair(Each each) const {
  for (std::size_t begin = 0; begin < entries_.size();) {
    std::size_t middle = begin;
    while (middle < entries_.size() && entries_[middle].pair == entries_[begin].pair &&
           !entries_[middle].reversed) {
      ++middle;
    }
    std::size_t end = middle;
    while (end < entries_.size() && entries_[end].pair == entries_[begin].pair) ++end;
    if (middle != begin && end != middle) {
      each(Range{entries_.data() + begin, entries_.data() + middle},
           Range{entries_.data() + middle, entries_.data() + end});
    }
    begin = end;
  }
}

struct CheckLines {
  std::vector<Line> lines;
  std::vector<std::size_t> first;  // per input log, its first line; log i holds [first[i], first[i + 1])
  CallTable calls;
  std::vector<std::int32_t> logOfCall;  // per call id, the checked log with that own call; kNone
};

}  // namespace sptdc::host::crosscheck
