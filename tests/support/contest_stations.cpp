// The generated contest's stations: calls from the prefixes of a region,
// locators from its fields, power categories, and a night on the air around
// the station's local midnight.
#include <algorithm>
#include <cmath>

#include "support/contest_parts.h"

namespace sptdc::testing::contest {

namespace {

// One area of the world: its call prefixes, the two-letter fields its locators start with, and its
// share of the stations in PickRegion.
struct Region {
  std::vector<const char*> prefixes;
  std::vector<const char*> fields;
  int weight;
};

// Built once on the first call. The weights add up to 90, so the first region gets a third of the
// stations.
const std::vector<Region>& Regions() {
  static const std::vector<Region> regions = {
      {{"K", "W", "N", "AA", "KB", "WB", "KD", "NA"},
       {"FN", "FM", "EN", "EM", "DN", "DM", "CN", "CM", "EL"},
       30},
      {{"VE", "VA"}, {"FN", "EN", "FO", "DO", "CO"}, 4},
      {{"G", "M", "GM", "GW"}, {"IO"}, 8},
      {{"DL", "DK", "DJ", "DF", "DH"}, {"JO", "JN"}, 10},
      {{"F", "ON", "PA"}, {"JN", "IN", "JO"}, 6},
      {{"I", "IK", "IZ", "HB"}, {"JN"}, 4},
      {{"EA", "EC", "CT"}, {"IN", "IM"}, 3},
      {{"OH", "SM", "LA", "OZ"}, {"KP", "JP", "JO"}, 6},
      {{"OK", "OM", "SP", "HA", "S5", "YU"}, {"JO", "JN", "KN", "KO"}, 6},
      {{"UA", "RA", "RW", "UR"}, {"KO", "LO", "MO", "KN"}, 4},
      {{"JA", "JH", "JR", "HL"}, {"PM", "QM"}, 4},
      {{"VK", "ZL"}, {"QF", "RF", "QG", "RE"}, 2},
      {{"PY", "LU", "CE"}, {"GG", "FF", "GF"}, 2},
      {{"ZS", "5B", "4X"}, {"KG", "JF", "KM"}, 1},
  };
  return regions;
}

// The call and each copy of it less one character; "K1AB" gives K1AB, 1AB, KAB, K1B and K1A. A
// changed character, an added or removed one, or a swap of neighbours always leaves the two calls
// sharing one of these.
std::vector<std::string> Keys(const std::string& call) {
  std::vector<std::string> keys{call};
  for (std::size_t i = 0; i < call.size(); ++i) keys.push_back(call.substr(0, i) + call.substr(i + 1));
  return keys;
}

char Letter(Random* random) { return static_cast<char>('A' + random->Below(26)); }

// Prefix, digit, then three letters (seven times in ten) or two. The loop draws again until the
// book takes the call, so every call returned is more than one edit from all earlier ones.
std::string NewCall(const Region& region, Random* random, CallBook* book) {
  for (;;) {
    std::string call = region.prefixes[random->Below(static_cast<int>(region.prefixes.size()))];
    call += static_cast<char>('0' + random->Below(10));
    const int letters = random->Chance(0.7) ? 3 : 2;
    for (int i = 0; i < letters; ++i) call += Letter(random);
    if (book->Add(call)) return call;
  }
}

// Centre of the square; radians.
void PlaceOf(const std::string& locator, double* latitude, double* longitude) {
  const double pi = 3.141592653589793;
  // Example "FN42": longitude 5*20 + 4*2 - 180 + 1 = -71 and latitude 13*10 + 2 - 90 + 0.5 = 42.5.
  // Adding 1 and 0.5 gives the middle of the 2 by 1 degree square.
  const double lon = (locator[0] - 'A') * 20 + (locator[2] - '0') * 2 - 180 + 1.0;
  const double lat = (locator[1] - 'A') * 10 + (locator[3] - '0') - 90 + 0.5;
  *latitude = lat * pi / 180;
  *longitude = lon * pi / 180;
}

// Active around local midnight, kept inside the period's margins.
void SetNight(Station* station, Random* random) {
  const double longitudeDegrees = station->longitude * 180 / 3.141592653589793;
  // UTC minute of local midnight; at -71 degrees that is 284 (04:44). Adding 1440 keeps the value
  // positive before the modulo.
  const int midnightUtc = static_cast<int>(std::lround(-longitudeDegrees / 15 * 60 + 1440)) % 1440;
  // Turns it into a minute of the period. 284 - 900 + 1440 = 824 minutes after 15:00.
  const int centre = (midnightUtc - 900 + 1440) % 1440;  // the period starts at 15:00 UTC
  // Long days span 940 to 1120 minutes, past the 840-minute limit; others span 360 to 800.
  const int half = station->longDay ? random->Between(470, 560) : random->Between(180, 400);
  int on = centre - half;
  int off = centre + half;
  // The window is shifted, not cut, so it keeps its length. Centre 100 with half 300 gives
  // -200..400, which becomes 20..620.
  if (on < kFirstMinute) {
    off += kFirstMinute - on;
    on = kFirstMinute;
  }
  if (off > kLastMinute) {
    on -= off - kLastMinute;
    off = kLastMinute;
  }
  station->on = std::max(on, kFirstMinute);
  station->off = off;
}

Station NewStation(const Region& region, Random* random, CallBook* book) {
  Station station;
  station.call = NewCall(region, random, book);
  station.locator = region.fields[random->Below(static_cast<int>(region.fields.size()))];
  station.locator += static_cast<char>('0' + random->Below(10));
  station.locator += static_cast<char>('0' + random->Below(10));
  PlaceOf(station.locator, &station.latitude, &station.longitude);
  return station;
}

// A draw in [0, total) falls on each region in proportion to its weight; 0..29 picks the first.
const Region& PickRegion(Random* random) {
  int total = 0;
  for (const Region& region : Regions()) total += region.weight;
  int pick = random->Below(total);
  for (const Region& region : Regions()) {
    if (pick < region.weight) return region;
    pick -= region.weight;
  }
  return Regions().front();
}

}  // namespace

std::uint64_t Random::Next() {
  // Each call adds a fixed increment to the state and mixes the sum, so the sequence depends on
  // the seed alone.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// All keys are checked before any is stored, so a refused call leaves the book as it was. Keys
// repeated within one call ("KAA" gives "KA" twice) keep their one owner.
bool CallBook::Add(const std::string& call) {
  const std::vector<std::string> keys = Keys(call);
  for (const std::string& key : keys) {
    if (owner_.count(key)) return false;
  }
  for (const std::string& key : keys) owner_.emplace(key, call);
  return true;
}

// Of the tries, six in ten change a character, two swap neighbours, one removes and one adds. A
// try is dropped when it gives the call back (a same-character change, equal neighbours swapped)
// or fewer than 3 characters. It is also dropped when any key of the copy belongs to another call
// in the book.
std::string CallBook::Miscopy(const std::string& call, Random* random) const {
  for (int attempt = 0; attempt < 20; ++attempt) {
    std::string copy = call;
    const int at = random->Below(static_cast<int>(call.size()));
    const int kind = random->Below(10);
    if (kind < 6) {  // one character changed, a letter for a letter, a digit for a digit
      const bool digit = copy[at] >= '0' && copy[at] <= '9';
      copy[at] = digit ? static_cast<char>('0' + random->Below(10)) : Letter(random);
    } else if (kind < 8) {  // two neighbours swapped
      // A swap drawn at the last character has no neighbour; it still uses up one of the 20 tries.
      if (at + 1 >= static_cast<int>(copy.size())) continue;
      std::swap(copy[at], copy[at + 1]);
    } else if (kind < 9) {  // one removed
      copy.erase(static_cast<std::size_t>(at), 1);
    } else {  // one added
      copy.insert(copy.begin() + at, Letter(random));
    }
    if (copy == call || copy.size() < 3) continue;
    bool onlyThisCall = true;
    for (const std::string& key : Keys(copy)) {
      const auto found = owner_.find(key);
      if (found != owner_.end() && found->second != call) onlyThisCall = false;
    }
    if (onlyThisCall) return copy;
  }
  return std::string();
}

std::vector<Station> MakeStations(const ContestPlan& plan, Random* random, CallBook* book) {
  std::vector<Station> stations;
  // 300 logs at 0.4 give 120 stations without a log, at indices 300 to 419.
  const std::size_t noLog = static_cast<std::size_t>(std::lround(plan.logs * plan.noLogStations));
  for (std::size_t i = 0; i < plan.logs + noLog; ++i) {
    Station station = NewStation(PickRegion(random), random, book);
    station.hasLog = i < plan.logs;
    if (station.hasLog) {
      const double power = random->Unit();
      // 45% HIGH, 35% LOW, 12% QRP, 5% missing, 3% MEDIUM; missing and MEDIUM are scored as HIGH.
      station.powerTag = power < 0.45   ? "HIGH"
                         : power < 0.80 ? "LOW"
                         : power < 0.92 ? "QRP"
                         : power < 0.97 ? ""
                                        : "MEDIUM";
      station.scoredPower =
          station.powerTag == "LOW" || station.powerTag == "QRP" ? station.powerTag : "HIGH";
      station.checkLog = random->Chance(plan.checkLogs);
      station.longDay = random->Chance(plan.longDayLogs);
      station.outOfPeriod = random->Chance(plan.outOfPeriodLogs);
      if (random->Chance(plan.clockOffLogs)) {
        station.clockOffset = random->Between(15, 110) * (random->Chance(0.5) ? 1 : -1);
      }
    } else {
      station.weight = 0.5;
    }
    // Runs after longDay is drawn, because the window length depends on it.
    SetNight(&station, random);
    stations.push_back(station);
  }
  return stations;
}

Station CasualStation(Random* random, CallBook* book) {
  Station station = NewStation(PickRegion(random), random, book);
  // Its call still enters the book, so other calls keep clear of it.
  station.weight = 0.0;
  station.on = kFirstMinute;
  station.off = kLastMinute;
  return station;
}

std::string OtherLocator(const std::string& locator, Random* random) {
  std::string other = locator;
  const int at = random->Below(4);
  if (at < 2) {
    // Adding 1 to 17 modulo 18 always moves the letter to another one within A..R. Adding 1 to 9
    // modulo 10 does the same for the digit.
    other[at] = static_cast<char>('A' + (other[at] - 'A' + 1 + random->Below(17)) % 18);
  } else {
    other[at] = static_cast<char>('0' + (other[at] - '0' + 1 + random->Below(9)) % 10);
  }
  return other;
}

}  // namespace sptdc::testing::contest
