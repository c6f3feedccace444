/*
 * Turns calls into dense ids, packs 4-character locators into 32-bit numbers, and builds the pair
 * index over the timed 160 m CW lines. CallTable::Id hands out ids in order of first sight and
 * grows its slot table from the hashes it keeps. The PairIndex constructor bucket-sorts entries by
 * the lower call id, sorts each bucket, then hashes where each (own, worked) group lies. Shift and
 * MarkPeriod rewrite times and flags in place, and Find and Within read ranges back; flags set by
 * MarkPeriod go stale if Shift runs after it.
 */
#include "host/crosscheck/check_lines.h"

#include <algorithm>
#include <cstring>

namespace sptdc::host::crosscheck {

std::uint32_t CallTable::Id(const std::string& call) {
  const std::uint64_t hash = std::hash<std::string>()(call);
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  // Linear probing from hash & mask; the kept hash is compared first, so most probes skip the
  // string compare. A slot holds id + 1, so 0 marks a free slot.
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const std::uint32_t id = slots_[slot] - 1;
    if (hashes_[id] == hash && calls_[id] == call) return id;
  }
  const std::uint32_t id = static_cast<std::uint32_t>(calls_.size());
  calls_.push_back(call);
  hashes_.push_back(hash);
  slots_[slot] = id + 1;
  // Past half full the table doubles and every id is re-placed from its kept hash, with no string
  // rehashed: at 1024 slots the 513th call grows it to 2048.
  if (calls_.size() * 2 > slots_.size()) {
    slots_.assign(slots_.size() * 2, 0);
    mask = slots_.size() - 1;
    for (std::uint32_t known = 0; known < calls_.size(); ++known) {
      std::size_t at = hashes_[known] & mask;
      while (slots_[at] != 0) at = (at + 1) & mask;
      slots_[at] = known + 1;
    }
  }
  return id;
}

std::uint32_t PackLocator(const std::string& locator) {
  // Any other length packs to 0, the none value; bytes go in memory order, so UnpackedLocator
  // returns them unchanged.
  if (locator.size() != 4) return 0;
  std::uint32_t packed = 0;
  std::memcpy(&packed, locator.data(), 4);
  return packed;
}

std::array<char, 4> UnpackedLocator(std::uint32_t packed) {
  std::array<char, 4> locator{};
  std::memcpy(locator.data(), &packed, 4);
  return locator;
}

std::string UnpackLocator(std::uint32_t packed) {
  if (packed == 0) return std::string();
  const std::array<char, 4> locator = UnpackedLocator(packed);
  return std::string(locator.data(), locator.size());
}

PairIndex::PairIndex(const std::vector<Line>& lines, std::size_t callCount) {
  // In order of pair of calls, then direction, then time: first bucketed by
  // the lower call id (counting), then each bucket, a few hundred entries,
  // sorted while it sits in the cache.
  const auto indexed = [](const Line& line) { return line.timed && line.onBand && line.cw; };
  // bucket[c + 1] counts the entries whose lower call id is c; the prefix sum below makes
  // bucket[c] that bucket's start. Lower ids 0, 0, 2 with callCount 3 give counts 0,2,0,1 and
  // starts 0,2,2,3.
  std::vector<std::size_t> bucket(callCount + 1, 0);
  for (const Line& line : lines) {
    if (indexed(line)) ++bucket[std::min(line.own, line.worked) + 1];
  }
  for (std::size_t call = 0; call < callCount; ++call) bucket[call + 1] += bucket[call];
  entries_.resize(bucket[callCount]);
  std::vector<std::size_t> next(bucket.begin(), bucket.end() - 1);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (!indexed(line)) continue;
    // The pair value always holds the lower id in its high half, so both directions of one pair
    // share it.
    const bool reversed = line.own > line.worked;
    entries_[next[reversed ? line.worked : line.own]++] =
        Entry{reversed ? KeyOf(line.worked, line.own) : KeyOf(line.own, line.worked), line.time,
              static_cast<std::uint32_t>(i), reversed, false};
  }
  const auto inOrder = [](const Entry& a, const Entry& b) {
    if (a.pair != b.pair) return a.pair < b.pair;
    // Within a pair the lower call's lines come first, which ForEachPair relies on; the line index
    // settles equal times.
    if (a.reversed != b.reversed) return b.reversed;
    if (a.time != b.time) return a.time < b.time;
    return a.line < b.line;
  };
  for (std::size_t call = 0; call < callCount; ++call) {
    std::sort(entries_.begin() + static_cast<std::ptrdiff_t>(bucket[call]),
              entries_.begin() + static_cast<std::ptrdiff_t>(bucket[call + 1]), inOrder);
  }
  const auto sameGroup = [](const Entry& a, const Entry& b) {
    return a.pair == b.pair && a.reversed == b.reversed;
  };
  std::size_t groups = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i == 0 || !sameGroup(entries_[i], entries_[i - 1])) ++groups;
  }
  // At most 70 % full: a probe reads a slot or two.
  std::size_t size = 2;
  // Each doubling lowers shift_ by one so SlotOf keeps the top bits that index the table: 10
  // groups need 16 slots (16 x 7 >= 100), shift 60.
  while (size * 7 < groups * 10) {
    size *= 2;
    --shift_;
  }
  slots_.assign(size, Slot{kEmpty, 0, 0});
  for (std::size_t begin = 0; begin < entries_.size();) {
    std::size_t end = begin + 1;
    while (end < entries_.size() && sameGroup(entries_[end], entries_[begin])) ++end;
    // Slots are keyed by the directional KeyOf(own, worked), so Find returns one direction's
    // group.
    const std::uint64_t key = KeyOf(entries_[begin].Own(), entries_[begin].Worked());
    std::size_t slot = SlotOf(key);
    while (slots_[slot].key != kEmpty) slot = (slot + 1) & (size - 1);
    slots_[slot] = Slot{key, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)};
    begin = end;
  }
}

void PairIndex::Shift(const std::vector<std::int64_t>& secondsByOwnCall) {
  // All entries of one own call move by the same amount, so each group stays in time order; call
  // ids with no checked log are expected at 0.
  for (Entry& entry : entries_) entry.time -= secondsByOwnCall[entry.Own()];
}

void PairIndex::MarkPeriod(std::int64_t start, std::int64_t end) {
  for (Entry& entry : entries_) entry.inPeriod = entry.time >= start && entry.time < end;
}

PairIndex::Range PairIndex::Find(std::uint32_t own, std::uint32_t worked) const {
  const std::uint64_t key = KeyOf(own, worked);
  // At most 70 % full, so an empty slot always ends the probe; a pair not present gives a null
  // range.
  for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
    if (slots_[slot].key == key) {
      return {entries_.data() + slots_[slot].begin, entries_.data() + slots_[slot].end};
    }
    if (slots_[slot].key == kEmpty) return {nullptr, nullptr};
  }
}

PairIndex::Range PairIndex::Within(Range range, std::int64_t begin, std::int64_t end) {
  // Binary search needs the range in time order, as each group is; lower_bound and upper_bound
  // include both ends.
  const Entry* from = std::lower_bound(range.first, range.second, begin,
                                       [](const Entry& e, std::int64_t t) { return e.time < t; });
  const Entry* to =
      std::upper_bound(from, range.second, end, [](std::int64_t t, const Entry& e) { return t < e.time; });
  return {from, to};
}

}  // namespace sptdc::host::crosscheck
