/*
 * Keeps the QSO records and, beside them, a count for each key built from the compared bytes of
 * call, band and mode. Append and RemoveAt change both together, so a map lookup gives the same
 * number as a scan wherever the comparison is byte equality. Otherwise CountMatches compares every
 * record instead.
 */
#include "log/qso_log.h"

#include <functional>

#include "util/text.h"

namespace sptdc {

std::size_t QsoLog::KeyHash::operator()(const Key& key) const {
  // The two sizes enter the hash, so joined bytes that split differently, such as call AB with
  // band C and call A with band BC, hash apart.
  return (std::hash<std::string>()(key.bytes) * 31 + key.callSize) * 31 + key.bandSize;
}

QsoLog::Key QsoLog::KeyOf(const std::string& call, const std::string& band, const std::string& mode) {
  const std::string_view callBytes = text::ComparedBytes(call);
  const std::string_view bandBytes = text::ComparedBytes(band);
  const std::string_view modeBytes = text::ComparedBytes(mode);
  Key key;
  key.bytes.reserve(callBytes.size() + bandBytes.size() + modeBytes.size());
  key.bytes.append(callBytes).append(bandBytes).append(modeBytes);
  key.callSize = callBytes.size();
  key.bandSize = bandBytes.size();
  return key;
}

std::size_t QsoLog::CountMatches(const std::string& call, const std::string& band,
                                 const std::string& mode) const {
  if (text::EqualIsByteEquality()) {
    const auto entry = counts_.find(KeyOf(call, band, mode));
    return entry == counts_.end() ? 0 : entry->second;
  }
  std::size_t matches = 0;
  for (const CInfo& stored : records_) {
    if (text::Equal(stored.m_call, call) && text::Equal(stored.m_band, band) &&
        text::Equal(stored.m_mode, mode))
      ++matches;
  }
  return matches;
}

void QsoLog::Append(CInfo record) {
  Key key = KeyOf(record.m_call, record.m_band, record.m_mode);
  records_.push_back(std::move(record));
  try {
    // operator[] starts a new key at zero, so the first record of a key counts 1.
    ++counts_[std::move(key)];
  } catch (...) {
    records_.pop_back();  // out of memory: the records go back to what the counts say
    throw;
  }
}

void QsoLog::RemoveAt(std::size_t index) {
  const CInfo& record = records_[index];
  const auto entry = counts_.find(KeyOf(record.m_call, record.m_band, record.m_mode));
  // The key is taken from the record before the erase, while the reference still points at it.
  if (--entry->second == 0) counts_.erase(entry);
  records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(index));
}

void QsoLog::Clear() {
  // Frees the memory too: a run of a million QSOs leaves none behind.
  records_ = std::vector<CInfo>();
  counts_ = decltype(counts_)();
}

}  // namespace sptdc
