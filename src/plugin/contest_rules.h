// A list of the texts that count for the contest (bands or modes), matched
// ignoring letter case.
#pragma once

#include <string>
#include <vector>

namespace sptdc {

// The contest's one band and one mode, as a logging program writes them.
inline constexpr char kContestBand[] = "160m";
inline constexpr char kContestMode[] = "CW";

class CContestRules {
 public:
  CContestRules(const char* const* table, int count);

  // 1 when an entry equals the text ignoring letter case, else 0.
  int Contains(const std::string& text) const;

 private:
  std::vector<std::string> entries_;
};

}  // namespace sptdc
