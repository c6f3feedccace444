#include "report/result_text.h"

#include <algorithm>
#include <deque>
#include <numeric>

#include "geo/distance.h"
#include "report/rates.h"
#include "util/format.h"
#include "util/text.h"

namespace sptdc {

namespace {

constexpr std::size_t kBandKeyLength = 20;

std::string BandKey(const std::string& band) {
  if (band.size() >= kBandKeyLength) return band;
  return std::string(kBandKeyLength - band.size(), '0') + band;
}

// Marks on the positions 0 to n-1 of a list, counted over a range in
// logarithmic time (a Fenwick tree).
class PositionCounts {
 public:
  explicit PositionCounts(std::size_t n) : counts_(n + 1, 0) {}
  void Mark(std::size_t position) {
    for (std::size_t i = position + 1; i < counts_.size(); i += i & (~i + 1)) ++counts_[i];
  }
  // The marked positions p with from < p < to.
  std::size_t Between(std::size_t from, std::size_t to) const { return Before(to) - Before(from + 1); }

 private:
  std::size_t Before(std::size_t end) const {  // the marks in [0, end)
    std::size_t sum = 0;
    for (std::size_t i = end; i > 0; i -= i & (~i + 1)) sum += counts_[i];
    return sum;
  }
  std::vector<std::size_t> counts_;
};

}  // namespace

// The exchange sort's result without its n^2 comparisons. Pass i of that
// sort swaps position i with every later entry of a greater key, so it puts
// the first entry of the greatest key there, and each entry it swapped out
// moves to the place of the next one swapped in. Seen from the entries of
// one key K and those of greater keys: each pass while a greater one is left
// takes the first greater entry away, and when entries of K lead up to it,
// the first of them takes its place, at the end of that run. So the entries
// of K come out in list order, except that for each greater entry that
// follows exactly c of them in the list, the first c of them (in their order
// at that time) turn round by one. Entries of smaller keys never change the
// order of K's entries. The keys are ordered by a stable sort, and for each
// key the greater entries between its entries are counted from the positions
// of the greater keys already placed.
void SortBands(std::vector<std::string>& bands) {
  const std::size_t n = bands.size();
  std::vector<std::string> keys;
  keys.reserve(n);
  for (const std::string& band : bands) keys.push_back(BandKey(band));
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](std::size_t a, std::size_t b) { return text::Compare(keys[a], keys[b]) > 0; });

  PositionCounts greater(n);
  std::vector<std::string> sorted;
  sorted.reserve(n);
  for (std::size_t first = 0; first < n;) {
    std::size_t end = first + 1;
    while (end < n && text::Compare(keys[order[first]], keys[order[end]]) == 0) ++end;
    // The entries of this key, order[first, end), are in list order.
    std::deque<std::size_t> run;
    for (std::size_t c = 1; first + c <= end; ++c) {
      run.push_back(order[first + c - 1]);
      const std::size_t next = first + c < end ? order[first + c] : n;
      for (std::size_t turns = greater.Between(order[first + c - 1], next) % c; turns > 0; --turns) {
        run.push_back(run.front());
        run.pop_front();
      }
    }
    for (const std::size_t position : run) sorted.push_back(std::move(bands[position]));
    for (std::size_t i = first; i < end; ++i) greater.Mark(order[i]);
    first = end;
  }
  bands = std::move(sorted);
}

Score ComputeScore(const std::vector<CInfo>& qsos, BandList& bands, const std::string& runDate,
                   const std::string& stationCall, bool withRates) {
  Score score;
  score.runDate = runDate;
  score.stationCall = stationCall;
  RateTally rates(qsos);

  SortBands(bands.Entries());
  // Each QSO counts in the rows of the bands equal to its own (the list
  // holds each text once), found by a search of the rows ordered by the text
  // comparison rather than by comparing every QSO with every row.
  const std::size_t rows = bands.size();
  std::vector<std::size_t> byText(rows);
  std::iota(byText.begin(), byText.end(), std::size_t{0});
  std::stable_sort(byText.begin(), byText.end(),
                   [&bands](std::size_t a, std::size_t b) { return text::Compare(bands[a], bands[b]) < 0; });
  for (std::size_t b = 0; b < rows; ++b) score.bands.push_back({bands[b], 0, 0});
  for (std::size_t k = 0; k < qsos.size(); ++k) {
    const CInfo& qso = qsos[k];
    if (!CountsForScore(qso.m_call, qso.m_dupe != 0)) continue;
    const auto lower = std::lower_bound(
        byText.begin(), byText.end(), qso.m_band,
        [&bands](std::size_t row, const std::string& band) { return text::Compare(bands[row], band) < 0; });
    for (auto row = lower; row != byText.end() && text::Equal(bands[*row], qso.m_band); ++row) {
      const int points = QsoPoints(LocatorDistance(qso.m_sentExchange, qso.m_receivedExchange));
      if (withRates) rates.Account(qso.m_time, points);
      ++score.bands[*row].qsos;
      score.bands[*row].points += points;
      if (k + 1 == qsos.size()) score.lastQsoPoints = points;
    }
  }
  for (const BandScore& band : score.bands) {
    score.totalQsos += band.qsos;
    score.totalPoints += band.points;
  }
  if (withRates && !qsos.empty()) score.rates = rates;
  return score;
}

std::string ScoreTextOf(const Score& score) {
  std::string text = Format("SPTDC TEST Contest %s\r\n\tContestant: %s \r\nBand\tQSOs\tPoints\r\n",
                            score.runDate.c_str(), score.stationCall.c_str());
  for (const BandScore& band : score.bands) {
    text += Format("%s\t %i\t  %i\r\n", band.band.c_str(), band.qsos, band.points);
  }
  text += Format("Total\t %i\t  %i\r\n", score.totalQsos, score.totalPoints);
  if (score.rates) text += score.rates->Block(score.lastQsoPoints);
  return text;
}

}  // namespace sptdc
