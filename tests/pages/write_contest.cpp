// write_contest - a generated contest (tests/support's generator) as the
// files a sponsor receives, with the truth the generator kept, for checking
// the results site that `sptdc-host crosscheck` writes from them.
//
//   write_contest DIR LOGS [SEED]
//
// writes DIR/logs/CALL.cbr, one Cabrillo file per log, and DIR/truth.txt:
//
//   logs N                          the logs written (every one is checked)
//   verdict NAME COUNT              QSO lines of all logs per verdict, those
//                                   that occur, by name
//   entrant CALL lost N placed M    one log's QSOs that lost points (that
//                                   log: the most kinds of their verdicts,
//                                   then the most of them): their number,
//                                   and how many of them have a received
//                                   locator to stand at on a map
//
// A QSO loses its points unless its verdict is ok, unique or unverified. The
// generator gives every line a locator that reads except the invalid-grid
// ones, so those are the lost QSOs that no map can place.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "support/contest_generator.h"
#include "support/temp_dir.h"

namespace {

bool KeepsPoints(const std::string& verdict) {
  return verdict == "ok" || verdict == "unique" || verdict == "unverified";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace sptdc;
  const long logs = argc >= 3 ? std::atol(argv[2]) : 0;
  if (argc < 3 || argc > 4 || logs < 2) {
    std::fprintf(stderr, "usage: write_contest DIR LOGS [SEED]\n");
    return 2;
  }
  testing::ContestPlan plan;
  plan.logs = static_cast<std::size_t>(logs);
  if (argc == 4) plan.seed = std::strtoull(argv[3], nullptr, 10);
  const testing::GeneratedContest contest = testing::GenerateContest(plan);

  const std::filesystem::path dir = argv[1];
  std::filesystem::remove_all(dir / "logs");
  std::filesystem::create_directories(dir / "logs");
  std::map<std::string, std::size_t> verdicts;
  // The entrant: the log whose lost QSOs have the most kinds of verdict,
  // then the most lost QSOs (the first of equals).
  std::size_t entrant = 0, entrantKinds = 0, entrantLost = 0, entrantPlaced = 0;
  for (std::size_t log = 0; log < contest.logs.size(); ++log) {
    testing::WriteFile(dir / "logs" / (contest.logs[log].ownCall + ".cbr"),
                       testing::CabrilloText(contest.logs[log]));
    std::set<std::string> kinds;
    std::size_t lost = 0, placed = 0;
    for (const testing::QsoTruth& truth : contest.truth[log]) {
      ++verdicts[truth.verdict];
      if (KeepsPoints(truth.verdict)) continue;
      kinds.insert(truth.verdict);
      ++lost;
      if (truth.verdict != "invalid-grid") ++placed;
    }
    if (kinds.size() > entrantKinds || (kinds.size() == entrantKinds && lost > entrantLost)) {
      entrant = log, entrantKinds = kinds.size(), entrantLost = lost, entrantPlaced = placed;
    }
  }
  std::string truth = "logs " + std::to_string(contest.logs.size()) + "\n";
  for (const auto& verdict : verdicts)
    truth += "verdict " + verdict.first + " " + std::to_string(verdict.second) + "\n";
  truth += "entrant " + contest.logs[entrant].ownCall + " lost " + std::to_string(entrantLost) + " placed " +
           std::to_string(entrantPlaced) + "\n";
  testing::WriteFile(dir / "truth.txt", truth);
  return 0;
}
