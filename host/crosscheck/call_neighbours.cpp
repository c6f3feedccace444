#include "host/crosscheck/call_neighbours.h"

#include <algorithm>

namespace sptdc::host::crosscheck {

namespace {

// The text itself, then the text without each of its characters.
std::vector<std::string> Keys(const std::string& text) {
  std::vector<std::string> keys;
  keys.reserve(text.size() + 1);
  keys.push_back(text);
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Removing either of two equal neighbours gives the same key.
    if (i > 0 && text[i] == text[i - 1]) continue;
    keys.push_back(text.substr(0, i) + text.substr(i + 1));
  }
  return keys;
}

}  // namespace

bool OneEditApart(const std::string& a, const std::string& b) {
  const std::string& shorter = a.size() <= b.size() ? a : b;
  const std::string& longer = a.size() <= b.size() ? b : a;
  if (longer.size() - shorter.size() > 1) return false;
  std::size_t head = 0;
  while (head < shorter.size() && shorter[head] == longer[head]) ++head;
  if (shorter.size() != longer.size()) {
    // One added character: the rest of the longer after it is the rest of the shorter.
    return shorter.compare(head, std::string::npos, longer, head + 1, std::string::npos) == 0;
  }
  if (head == shorter.size()) return false;  // equal
  // One changed character, or two neighbours swapped.
  if (shorter.compare(head + 1, std::string::npos, longer, head + 1, std::string::npos) == 0) return true;
  return head + 1 < shorter.size() && shorter[head] == longer[head + 1] &&
         shorter[head + 1] == longer[head] &&
         shorter.compare(head + 2, std::string::npos, longer, head + 2, std::string::npos) == 0;
}

CallNeighbours::CallNeighbours(const std::vector<std::string>& calls) : calls_(calls) {
  for (std::size_t log = 0; log < calls.size(); ++log) {
    for (std::string& key : Keys(calls[log])) byKey_[std::move(key)].push_back(log);
  }
}

std::vector<std::size_t> CallNeighbours::LogsNear(const std::string& text) const {
  std::vector<std::size_t> logs;
  for (const std::string& key : Keys(text)) {
    const auto found = byKey_.find(key);
    if (found == byKey_.end()) continue;
    for (std::size_t log : found->second) {
      if (OneEditApart(calls_[log], text)) logs.push_back(log);
    }
  }
  std::sort(logs.begin(), logs.end());
  logs.erase(std::unique(logs.begin(), logs.end()), logs.end());
  return logs;
}

}  // namespace sptdc::host::crosscheck
