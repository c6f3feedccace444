// The band texts the host has shown since the run began, each once, in the
// order of arrival until the score text sorts them. Texts are distinct under
// the case-sensitive comparison, so "160m" and "160M" are two entries.
#pragma once

#include <string>
#include <unordered_set>
#include <vector>

namespace sptdc {

class BandList {
 public:
  // Appends the band unless an equal entry is already listed. Found by its
  // bytes (a hash) where the comparison is byte equality, else by comparing
  // every entry, so a log of many band texts is not a quadratic cost.
  void AddIfAbsent(const std::string& band);
  void Clear();
  std::size_t size() const { return bands_.size(); }
  const std::string& operator[](std::size_t i) const { return bands_[i]; }
  // The score text reorders the list in place; the entries stay the same.
  std::vector<std::string>& Entries() { return bands_; }

 private:
  std::vector<std::string> bands_;
  std::unordered_set<std::string> compared_;  // the compared bytes of each entry
};

}  // namespace sptdc
