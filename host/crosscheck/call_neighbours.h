// call_neighbours.h - calls that a miscopy turns into each other: one
// character changed, added or removed, or two neighbours swapped.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace sptdc::host::crosscheck {

// True when b is a, one character changed, added or removed, or two
// neighbouring characters swapped. False for equal texts.
bool OneEditApart(const std::string& a, const std::string& b);

// The logs' own calls, found by a miscopy of them. Every call is filed under
// itself and under each text it gives with one character removed; a text one
// edit from a call shares one of those keys with it (a change removes the same
// place from both, an added or removed character the one from the longer, a
// swap either of the two), so a look-up tests only the calls behind the keys
// of the copied text.
class CallNeighbours {
 public:
  // calls[i] is the own call of log i.
  explicit CallNeighbours(const std::vector<std::string>& calls);

  // The logs whose own call is one edit from text, in increasing order.
  std::vector<std::size_t> LogsNear(const std::string& text) const;

 private:
  const std::vector<std::string>& calls_;
  std::unordered_map<std::string, std::vector<std::size_t>> byKey_;
};

}  // namespace sptdc::host::crosscheck
