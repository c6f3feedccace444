// The generated contest: QSO events between stations, the lines each side
// logs with the errors injected, and the truth of every line by the rules,
// from what the generator knows happened.
#include "support/contest_generator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "support/contest_parts.h"

namespace sptdc::testing {

namespace contest {
namespace {

// Only the line on errorSide gets a busted call, a busted grid, an invalid grid or goes missing.
// Wrong band and wrong mode change the lines of both sides.
enum class Kind { kClean, kBustedCall, kBustedGrid, kNotInLog, kInvalidGrid, kWrongBand, kWrongMode };

struct Event {
  std::uint32_t a = 0;  // sends a log
  std::uint32_t b = 0;
  int minute = 0;  // from the period's start
  Kind kind = Kind::kClean;
  // Stays 0 when b keeps no log, because b writes no line.
  int errorSide = 0;  // 0: a's line, 1: b's line
};

constexpr int kRepeatGap = 45;  // minutes at least between two QSOs of one pair

// The smaller index goes into the high 32 bits, so (7, 3) and (3, 7) give the same key, 3 << 32 |
// 7.
std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) {
  return (static_cast<std::uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
}

class Generator {
 public:
  explicit Generator(const ContestPlan& plan) : plan_(plan), random_(plan.seed) {
    stations_ = MakeStations(plan, &random_, &book_);
    for (std::uint32_t s = 0; s < stations_.size(); ++s) {
      // Each station is listed in every 10-minute slot from on / 10 to off / 10: on 0 and off 25
      // puts it in slots 0, 1 and 2. on and off must lie in 0..kPeriodMinutes for the index to fit
      // slots_.
      for (int slot = stations_[s].on / 10; slot <= stations_[s].off / 10; ++slot) slots_[slot].push_back(s);
    }
  }

  // Lines come only after all events exist. MiscopyNoLogLocators needs every log's lines, and
  // Assemble sorts them and derives the truth last.
  GeneratedContest Run() {
    MakeEvents();
    lines_.assign(plan_.logs, {});
    for (const Event& event : events_) LogEvent(event);
    MiscopyNoLogLocators();
    return Assemble();
  }

 private:
  double Distance(const Station& a, const Station& b) const {
    // This is the spherical law of cosines with the angles in radians and an earth radius of 6371
    // km. The clamp keeps rounding from pushing acos out of its domain.
    const double c = std::sin(a.latitude) * std::sin(b.latitude) +
                     std::cos(a.latitude) * std::cos(b.latitude) * std::cos(a.longitude - b.longitude);
    return std::acos(std::clamp(c, -1.0, 1.0)) * 6371.0;
  }

  // A partner for a at minute: of a few stations on the air then, near ones
  // more likely; kNoStation when none is free.
  static constexpr std::uint32_t kNoStation = 0xFFFFFFFFu;
  std::uint32_t Partner(std::uint32_t a, int minute) {
    const std::vector<std::uint32_t>& active = slots_[minute / 10];
    if (active.size() < 2) return kNoStation;
    std::uint32_t picks[6];
    double weights[6];
    double total = 0;
    for (int k = 0; k < 6; ++k) {
      // Picks are drawn with replacement, so one station can fill several of the six places.
      picks[k] = active[random_.Below(static_cast<int>(active.size()))];
      const bool free = picks[k] != a && !pairs_.count(PairKey(a, picks[k]));
      // Weight falls with distance: at 2500 km a station keeps half its weight. a itself and
      // stations already paired with a weigh 0.
      weights[k] =
          free ? stations_[picks[k]].weight / (1.0 + Distance(stations_[a], stations_[picks[k]]) / 2500.0)
               : 0.0;
      total += weights[k];
    }
    if (total <= 0) return kNoStation;
    // Roulette pick over the six weights. The final return is reached only if rounding leaves pick
    // at or above the sum.
    double pick = random_.Unit() * total;
    for (int k = 0; k < 6; ++k) {
      if (pick < weights[k]) return picks[k];
      pick -= weights[k];
    }
    return kNoStation;
  }

  Kind PickKind(bool bothLog) {
    const double r = random_.Unit();
    double edge = 0;
    // Shares add up in this order, and r picks the first kind whose running sum exceeds it. With
    // bustedCalls 0.02 and bustedGrids 0.03, r = 0.04 gives kBustedGrid. When b keeps no log, the
    // first three kinds get no share.
    const std::pair<double, Kind> kinds[] = {
        {bothLog ? plan_.bustedCalls : 0.0, Kind::kBustedCall},
        {bothLog ? plan_.bustedGrids : 0.0, Kind::kBustedGrid},
        {bothLog ? plan_.notInLog : 0.0, Kind::kNotInLog},
        {plan_.invalidGrids, Kind::kInvalidGrid},
        {plan_.wrongBand, Kind::kWrongBand},
        {plan_.wrongMode, Kind::kWrongMode},
    };
    for (const auto& kind : kinds) {
      edge += kind.first;
      if (r < edge) return kind.second;
    }
    return Kind::kClean;
  }

  void MakeEvents() {
    for (std::uint32_t a = 0; a < plan_.logs; ++a) {
      const Station station = stations_[a];  // a copy: casual stations are added below
      // With qsoLinesPerLog 170, a long day and Unit() 0.5, the share is 100 × 1.4 × 1.0 = 140
      // planned events.
      const double share =
          plan_.qsoLinesPerLog / 1.7 * (station.longDay ? 1.4 : 1.0) * (0.5 + random_.Unit());
      const int count = static_cast<int>(std::lround(share));
      for (int k = 0; k < count; ++k) {
        const int minute = random_.Between(station.on, station.off);
        std::uint32_t b;
        if (random_.Chance(plan_.uniques)) {
          b = static_cast<std::uint32_t>(stations_.size());
          // stations_ grows here, and a reference into it could dangle after a reallocation.
          stations_.push_back(CasualStation(&random_, &book_));
        } else {
          b = Partner(a, minute);
          if (b == kNoStation) continue;
        }
        // A used pair is never picked again by Partner; it meets again only through the repeat
        // below.
        pairs_.insert(PairKey(a, b));
        Event event{a, b, minute, PickKind(stations_[b].hasLog), 0};
        event.errorSide = stations_[b].hasLog ? random_.Below(2) : 0;
        events_.push_back(event);
        const int again = minute + random_.Between(kRepeatGap, 120);
        // Only clean events repeat, and only when the second QSO still falls by kLastMinute.
        if (event.kind == Kind::kClean && again <= kLastMinute && random_.Chance(plan_.repeats)) {
          events_.push_back(Event{a, b, again, Kind::kClean, 0});
        }
      }
      if (station.outOfPeriod) {
        // Before the start or after the end, with stations that may also work
        // a inside the period (at least 50 minutes away).
        for (int k = random_.Between(2, 4); k > 0; --k) {
          const int minute = random_.Chance(0.5) ? random_.Between(-120, -30)
                                                 : random_.Between(kPeriodMinutes + 30, kPeriodMinutes + 120);
          // Outside partners are log keepers only. outside_ allows one such QSO per pair and is
          // separate from pairs_, so the same pair can also meet inside the period.
          const std::uint32_t b = static_cast<std::uint32_t>(random_.Below(static_cast<int>(plan_.logs)));
          if (b != a && outside_.insert(PairKey(a, b)).second) {
            events_.push_back(Event{a, b, minute, Kind::kClean, 0});
          }
        }
      }
    }
  }

  int Jitter() {
    const double r = random_.Unit();
    // Out of 100 draws, b's clock is right for 55, one minute late for 20, one early for 15, and
    // two late or two early for 5 each.
    return r < 0.55 ? 0 : r < 0.75 ? 1 : r < 0.90 ? -1 : r < 0.95 ? 2 : -2;
  }

  // The received locator as loggers write a right one: mostly as sent, some
  // in lower case, some with a subsquare.
  std::string Copied(const std::string& locator) {
    const double r = random_.Unit();
    // 5% of copies are in lower case, another 5% get two subsquare letters appended, and the rest
    // stay as sent.
    if (r < 0.05) {
      std::string lower = locator;
      for (char& c : lower) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
      return lower;
    }
    if (r < 0.10) {
      return locator + static_cast<char>('A' + random_.Below(24)) +
             static_cast<char>('A' + random_.Below(24));
    }
    return locator;
  }

  void LogSide(const Event& event, int side) {
    const std::uint32_t self = side == 0 ? event.a : event.b;
    const std::uint32_t other = side == 0 ? event.b : event.a;
    if (!stations_[self].hasLog) return;
    const bool error = event.errorSide == side;
    if (event.kind == Kind::kNotInLog && error) return;
    const Station& them = stations_[other];
    PlannedLine line;
    line.other = other;
    // Only b's line is shifted, so the two sides of one event can differ by up to two minutes.
    line.minute = event.minute + (side == 1 ? Jitter() : 0);
    line.order = order_++;
    line.call = them.call;
    line.received = Copied(them.locator);
    line.intent = them.hasLog ? Intent::kOk : Intent::kNoLog;
    line.on160 = event.kind != Kind::kWrongBand;
    line.cw = event.kind != Kind::kWrongMode;
    // The side that does log a not-in-log event is marked kNil.
    if (event.kind == Kind::kNotInLog) line.intent = Intent::kNil;
    if (error && event.kind == Kind::kBustedCall) {
      const std::string copy = book_.Miscopy(them.call, &random_);
      // An empty miscopy leaves the right call and the intent set above.
      if (!copy.empty()) {
        line.call = copy;
        line.intent = Intent::kBustedCall;
        line.correct = them.call;
      }
    } else if (error && event.kind == Kind::kBustedGrid) {
      line.received = OtherLocator(them.locator, &random_);
      line.intent = Intent::kBustedGrid;
      line.correct = them.locator;
    } else if (error && event.kind == Kind::kInvalidGrid) {
      static const char* const kNotLocators[] = {"JO2", "ZZ12", "FN4Q", "599", "J021", "FN42A"};
      line.received = kNotLocators[random_.Below(6)];
      // Lines marked not valid are also passed over by MiscopyNoLogLocators.
      line.receivedValid = false;
    }
    lines_[self].push_back(line);
  }

  void LogEvent(const Event& event) {
    // a logs first, so within one event a's line gets the lower order_.
    LogSide(event, 0);
    LogSide(event, 1);
  }

  // A station without a log whose locator at least four logs copied right
  // gets one of those copies miscopied: the others show the right one.
  void MiscopyNoLogLocators() {
    std::unordered_map<std::uint32_t, std::vector<std::pair<std::size_t, std::size_t>>> rightCopies;
    for (std::size_t log = 0; log < lines_.size(); ++log) {
      for (std::size_t i = 0; i < lines_[log].size(); ++i) {
        const PlannedLine& line = lines_[log][i];
        if (line.intent == Intent::kNoLog && line.receivedValid && Matchable(line)) {
          rightCopies[line.other].push_back({log, i});
        }
      }
    }
    std::vector<std::uint32_t> stations;
    for (const auto& entry : rightCopies) stations.push_back(entry.first);
    std::sort(stations.begin(), stations.end());  // the map's order is not the same everywhere
    for (std::uint32_t station : stations) {
      const auto& copies = rightCopies[station];
      std::unordered_set<std::size_t> logs;
      for (const auto& copy : copies) logs.insert(copy.first);
      // Only stations copied right by at least four distinct logs qualify, and then only in 30% of
      // cases. One copy is picked at random to become busted.
      if (logs.size() < 4 || !random_.Chance(0.3)) continue;
      const auto& victim = copies[random_.Below(static_cast<int>(copies.size()))];
      PlannedLine& line = lines_[victim.first][victim.second];
      line.received = OtherLocator(stations_[station].locator, &random_);
      line.intent = Intent::kBustedGrid;
      line.correct = stations_[station].locator;
    }
  }

  GeneratedContest Assemble();

  const ContestPlan& plan_;
  Random random_;
  CallBook book_;
  std::vector<Station> stations_;
  std::vector<std::uint32_t> slots_[kPeriodMinutes / 10 + 1];
  std::unordered_set<std::uint64_t> pairs_;
  std::unordered_set<std::uint64_t> outside_;
  std::vector<Event> events_;
  std::vector<std::vector<PlannedLine>> lines_;  // per log
  std::size_t order_ = 0;
};

// The log's date and time of a minute of its own clock.
host::QsoTime TimeOf(const CivilDate& startDate, int minute) {
  const int fromMidnight = 15 * 60 + minute;  // the period starts at 15:00 UTC
  // The division rounds down for negative values too. Minute -960 gives fromMidnight -60, so day
  // is -1 and second is 82800, which is 23:00 the day before.
  const int day = fromMidnight >= 0 ? fromMidnight / 1440 : -((-fromMidnight + 1439) / 1440);
  host::QsoTime time;
  time.state = host::QsoTime::kValid;
  time.hasDate = true;
  time.date = DateOfDay(DayNumber(startDate) + day);
  time.second = (fromMidnight - day * 1440) * 60;
  return time;
}

host::ContestLog LogOf(const Station& station, const std::vector<PlannedLine>& lines,
                       const CivilDate& startDate, Random* random) {
  host::ContestLog log;
  log.format = host::LogFormat::kCabrillo;
  log.ownCall = station.call;
  log.ownLocator = station.locator;
  log.power = station.powerTag;
  log.header = {{"START-OF-LOG", "3.0"},
                {"CALLSIGN", station.call},
                {"CONTEST", "STEW-PERRY"},
                {"CATEGORY-OPERATOR", station.checkLog      ? "CHECKLOG"
                                      : random->Chance(0.1) ? "MULTI-OP"
                                                            : "SINGLE-OP"}};
  if (!station.powerTag.empty()) log.header.push_back({"CATEGORY-POWER", station.powerTag});
  log.header.push_back({"GRID-LOCATOR", station.locator});
  log.header.push_back({"CLAIMED-SCORE", std::to_string(random->Between(100, 5000))});
  if (random->Chance(0.3)) log.header.push_back({"SOAPBOX", "Good conditions to the west, " + station.call});
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const PlannedLine& line = lines[k];
    host::LogQso qso;
    qso.number = k + 1;
    qso.line = log.header.size() + 1 + k;
    // Each log stamps its lines by its own clock, shifted by clockOffset.
    qso.time = TimeOf(startDate, line.minute + station.clockOffset);
    qso.hasFrequency = true;
    // The 160m lines get 1810 kHz plus Below(40) whole kHz. Wrong-band lines get 3525 kHz and 80m.
    qso.frequencyHz = line.on160 ? 1810000 + 1000 * static_cast<std::uint64_t>(random->Below(40)) : 3525000;
    host::QsoTexts texts;
    texts[host::QsoText::kOwnCall] = station.call;
    texts[host::QsoText::kCall] = line.call;
    texts[host::QsoText::kBand] = line.on160 ? "160m" : "80m";
    texts[host::QsoText::kMode] = line.cw ? "CW" : "PH";
    texts[host::QsoText::kSentRst] = "599";
    texts[host::QsoText::kReceivedRst] = "599";
    texts[host::QsoText::kSentExchange] = station.locator;
    texts[host::QsoText::kReceivedExchange] = line.received;
    qso.SetTexts(texts);
    log.qsos.push_back(std::move(qso));
  }
  return log;
}

GeneratedContest Generator::Assemble() {
  GeneratedContest contest;
  contest.startDate = CivilDate{2024, 12, 28};
  for (std::size_t log = 0; log < lines_.size(); ++log) {
    // The log's time order: by its own clock, equal times as they were made.
    std::sort(lines_[log].begin(), lines_[log].end(), [](const PlannedLine& x, const PlannedLine& y) {
      return x.minute != y.minute ? x.minute < y.minute : x.order < y.order;
    });
  }
  // TruthOf receives lines_ in the same sorted order that LogOf writes them.
  contest.truth = TruthOf(lines_, stations_);
  for (std::size_t log = 0; log < lines_.size(); ++log) {
    contest.logs.push_back(LogOf(stations_[log], lines_[log], contest.startDate, &random_));
    contest.clockOffsetMinutes.push_back(stations_[log].clockOffset);
    contest.power.push_back(stations_[log].scoredPower);
  }
  return contest;
}

}  // namespace
}  // namespace contest

GeneratedContest GenerateContest(const ContestPlan& plan) { return contest::Generator(plan).Run(); }

}  // namespace sptdc::testing
