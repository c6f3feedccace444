// The score text that the host shows: a header naming the run, one row per
// band seen with its counted QSOs and points, the Total row and, outside
// export runs, the rate block.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "log/band_list.h"
#include "log/qso_record.h"
#include "report/rates.h"

namespace sptdc {

// One band's row: its counted QSOs and their points.
struct BandScore {
  std::string band;
  int qsos = 0;
  int points = 0;
};

// The score as a value, from which the text is made (ScoreTextOf) and which
// a host's report or a power multiplier reads.
struct Score {
  std::string runDate;
  std::string stationCall;
  std::vector<BandScore> bands;  // in the order of the sorted band list
  int totalQsos = 0;
  int totalPoints = 0;
  std::optional<RateTally> rates;  // outside export runs, when the log holds QSOs
  int lastQsoPoints = 0;           // of the last record, when it counts
};

// Sorts the bands in place, longest wavelength first for names such as
// "160m" and "80m": descending by the name left-padded with "0" to 20
// characters, in the order an exchange sort gives (which swaps on "less"),
// found in n log n steps. That order is not stable: names with equal keys
// may change places ("80m", "080m", "160m" gives "160m", "080m", "80m").
void SortBands(std::vector<std::string>& bands);

// Computes the score of the stored records. A record counts when it has a
// callsign and is not a dupe (CountsForScore); its points come from its two
// locators, the sent one first. Sorts the band list in place: the sort is
// not stable, so each score request starts from the order the last one left,
// as the plug-in's list has always done.
Score ComputeScore(const std::vector<CInfo>& qsos, BandList& bands, const std::string& runDate,
                   const std::string& stationCall, bool withRates);

// The text the host shows, CR LF line ends.
std::string ScoreTextOf(const Score& score);

}  // namespace sptdc
