#include "host/crosscheck/check_lines.h"

#include <algorithm>
#include <cstring>

namespace sptdc::host::crosscheck {

std::uint32_t CallTable::Id(const std::string& call) {
  const std::uint64_t hash = std::hash<std::string>()(call);
  std::size_t mask = slots_.size() - 1;
  std::size_t slot = hash & mask;
  for (; slots_[slot] != 0; slot = (slot + 1) & mask) {
    const std::uint32_t id = slots_[slot] - 1;
    if (hashes_[id] == hash && calls_[id] == call) return id;
  }
  const std::uint32_t id = static_cast<std::uint32_t>(calls_.size());
  calls_.push_back(call);
  hashes_.push_back(hash);
  slots_[slot] = id + 1;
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
  if (locator.size() != 4) return 0;
  std::uint32_t packed = 0;
  std::memcpy(&packed, locator.data(), 4);
  return packed;
}

std::string UnpackLocator(std::uint32_t packed) {
  if (packed == 0) return std::string();
  std::string locator(4, ' ');
  std::memcpy(&locator[0], &packed, 4);
  return locator;
}

PairIndex::PairIndex(const std::vector<Line>& lines) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    if (line.timed && line.onBand && line.cw) {
      entries_.push_back(Entry{Key(line.own, line.worked), line.time, static_cast<std::uint32_t>(i), false});
    }
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.time != b.time) return a.time < b.time;
    return a.line < b.line;
  });
  std::size_t pairs = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (i == 0 || entries_[i].key != entries_[i - 1].key) ++pairs;
  }
  // At most 70 % full: a probe reads a slot or two.
  std::size_t size = 2;
  while (size * 7 < pairs * 10) {
    size *= 2;
    --shift_;
  }
  slots_.assign(size, Slot{kEmpty, 0, 0});
  for (std::size_t begin = 0; begin < entries_.size();) {
    std::size_t end = begin + 1;
    while (end < entries_.size() && entries_[end].key == entries_[begin].key) ++end;
    std::size_t slot = SlotOf(entries_[begin].key);
    while (slots_[slot].key != kEmpty) slot = (slot + 1) & (size - 1);
    slots_[slot] =
        Slot{entries_[begin].key, static_cast<std::uint32_t>(begin), static_cast<std::uint32_t>(end)};
    begin = end;
  }
}

void PairIndex::Shift(const std::vector<std::int64_t>& secondsByOwnCall) {
  for (Entry& entry : entries_) entry.time -= secondsByOwnCall[entry.key >> 32];
}

void PairIndex::MarkPeriod(std::int64_t start, std::int64_t end) {
  for (Entry& entry : entries_) entry.inPeriod = entry.time >= start && entry.time < end;
}

PairIndex::Range PairIndex::Find(std::uint32_t own, std::uint32_t worked) const {
  const std::uint64_t key = Key(own, worked);
  for (std::size_t slot = SlotOf(key);; slot = (slot + 1) & (slots_.size() - 1)) {
    if (slots_[slot].key == key) {
      return {entries_.data() + slots_[slot].begin, entries_.data() + slots_[slot].end};
    }
    if (slots_[slot].key == kEmpty) return {nullptr, nullptr};
  }
}

PairIndex::Range PairIndex::Within(Range range, std::int64_t begin, std::int64_t end) {
  const Entry* from = std::lower_bound(range.first, range.second, begin,
                                       [](const Entry& e, std::int64_t t) { return e.time < t; });
  const Entry* to =
      std::upper_bound(from, range.second, end, [](std::int64_t t, const Entry& e) { return t < e.time; });
  return {from, to};
}

}  // namespace sptdc::host::crosscheck
