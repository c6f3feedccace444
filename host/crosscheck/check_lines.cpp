#include "host/crosscheck/check_lines.h"

#include <algorithm>
#include <cstring>

namespace sptdc::host::crosscheck {

std::uint32_t CallTable::Id(const std::string& call) {
  const auto inserted = ids_.emplace(call, static_cast<std::uint32_t>(calls_.size()));
  if (inserted.second) calls_.push_back(call);
  return inserted.first->second;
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
      entries_.push_back(Entry{Key(line.own, line.worked), line.time, static_cast<std::uint32_t>(i)});
    }
  }
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    if (a.key != b.key) return a.key < b.key;
    if (a.time != b.time) return a.time < b.time;
    return a.line < b.line;
  });
}

void PairIndex::Retime(const std::vector<Line>& lines) {
  for (Entry& entry : entries_) entry.time = lines[entry.line].time;
}

PairIndex::Range PairIndex::Find(std::uint32_t own, std::uint32_t worked) const {
  const std::uint64_t key = Key(own, worked);
  const Entry* begin = entries_.data();
  const Entry* end = begin + entries_.size();
  const Entry* from =
      std::lower_bound(begin, end, key, [](const Entry& e, std::uint64_t k) { return e.key < k; });
  const Entry* to =
      std::upper_bound(from, end, key, [](std::uint64_t k, const Entry& e) { return k < e.key; });
  return {from, to};
}

PairIndex::Range PairIndex::Within(Range range, std::int64_t begin, std::int64_t end) {
  const Entry* from = std::lower_bound(range.first, range.second, begin,
                                       [](const Entry& e, std::int64_t t) { return e.time < t; });
  const Entry* to =
      std::upper_bound(from, range.second, end, [](std::int64_t t, const Entry& e) { return t < e.time; });
  return {from, to};
}

}  // namespace sptdc::host::crosscheck
