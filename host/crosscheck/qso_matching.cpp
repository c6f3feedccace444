// Matching QSOs across logs. Both steps collect every pair that may match,
// sort the pairs by their time apart (then by line, so the earlier of two
// equally near lines wins) and take each pair whose two lines are both still
// free: each QSO matches at most one, the nearest in time first. Lines that
// their own log refused as invalid-grid, dupe or over-14h match like the
// others: they show that the QSO took place.
#include <algorithm>
#include <cstdlib>
#include <unordered_map>

#include "host/crosscheck/call_neighbours.h"
#include "host/crosscheck/check_steps.h"

namespace sptdc::host::crosscheck {

namespace {

struct Candidate {
  std::int64_t apart;
  std::uint32_t line;   // for busted calls the copier's
  std::uint32_t other;  // for busted calls the line with the copier's call

  bool operator<(const Candidate& c) const {
    if (apart != c.apart) return apart < c.apart;
    if (line != c.line) return line < c.line;
    return other < c.other;
  }
};

// Takes the pairs whose lines are both free, nearest first, and calls link
// with the `line` of each pair taken.
template <typename Link>
void TakeNearestFirst(std::vector<Candidate>* candidates, std::vector<Line>* lines, Link link) {
  std::sort(candidates->begin(), candidates->end());
  for (const Candidate& c : *candidates) {
    Line& a = (*lines)[c.line];
    Line& b = (*lines)[c.other];
    if (a.partner != kNone || b.partner != kNone) continue;
    a.partner = static_cast<std::int32_t>(c.other);
    b.partner = static_cast<std::int32_t>(c.line);
    const std::int32_t apart = static_cast<std::int32_t>(a.time - b.time);  // within the window
    a.match = Line::Partner{b.log, b.qso, b.sent, apart};
    b.match = Line::Partner{a.log, a.qso, a.sent, -apart};
    link(a);
  }
}

}  // namespace

void MatchQsos(const PairIndex& index, int windowMinutes, CheckLines* lines) {
  const std::int64_t window = static_cast<std::int64_t>(windowMinutes) * 60;
  std::vector<Candidate> candidates;
  index.ForEachPair([&](PairIndex::Range mine, PairIndex::Range theirs) {
    candidates.clear();
    for (const PairIndex::Entry* m = mine.first; m != mine.second; ++m) {
      if (!m->inPeriod) continue;
      const PairIndex::Range near = PairIndex::Within(theirs, m->time - window, m->time + window);
      for (const PairIndex::Entry* t = near.first; t != near.second; ++t) {
        if (t->inPeriod) candidates.push_back({std::llabs(m->time - t->time), m->line, t->line});
      }
    }
    TakeNearestFirst(&candidates, &lines->lines, [](Line&) {});
  });
}

void MatchBustedCalls(const PairIndex& index, int windowMinutes, CheckLines* lines) {
  const std::int64_t window = static_cast<std::int64_t>(windowMinutes) * 60;
  // The checked logs' own calls, for the neighbour search.
  std::vector<std::string> ownCalls;
  std::vector<std::uint32_t> ownIds;
  for (std::uint32_t id = 0; id < lines->logOfCall.size(); ++id) {
    if (lines->logOfCall[id] == kNone) continue;
    ownCalls.push_back(lines->calls.Call(id));
    ownIds.push_back(id);
  }
  const CallNeighbours neighbours(ownCalls);
  // Per copied call, the logs whose own call is one edit away.
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> near;

  std::vector<Candidate> candidates;
  for (std::size_t i = 0; i < lines->lines.size(); ++i) {
    const Line& copier = lines->lines[i];
    if (copier.partner != kNone || !copier.Matchable()) continue;
    // The copied call's own log holds a QSO with the copier near that time:
    // the call was right, and the QSO is not this one's to take.
    if (lines->logOfCall[copier.worked] != kNone) {
      const PairIndex::Range theirs = PairIndex::Within(index.Find(copier.worked, copier.own),
                                                        copier.time - window, copier.time + window);
      const auto inPeriod = [](const PairIndex::Entry& e) { return e.inPeriod; };
      if (std::any_of(theirs.first, theirs.second, inPeriod)) continue;
    }
    auto found = near.find(copier.worked);
    if (found == near.end()) {
      found = near.emplace(copier.worked, neighbours.LogsNear(lines->calls.Call(copier.worked))).first;
    }
    for (std::size_t n : found->second) {
      const std::uint32_t call = ownIds[n];
      if (call == copier.own) continue;
      const PairIndex::Range theirs =
          PairIndex::Within(index.Find(call, copier.own), copier.time - window, copier.time + window);
      for (const PairIndex::Entry* t = theirs.first; t != theirs.second; ++t) {
        if (!t->inPeriod || lines->lines[t->line].partner != kNone) continue;
        candidates.push_back({std::llabs(copier.time - t->time), static_cast<std::uint32_t>(i), t->line});
      }
    }
  }
  TakeNearestFirst(&candidates, &lines->lines, [](Line& copier) { copier.bustedCopy = true; });
}

}  // namespace sptdc::host::crosscheck
