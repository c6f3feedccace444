// Hand-made logs for the cross-check's tests: a log of one station, its QSOs
// given by time of the contest night, each test showing one rule.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "host/crosscheck/contest_check.h"
#include "host/crosscheck/contest_time.h"

namespace sptdc::host::crosscheck {

// The night of the tests: 28 December 2024 15:00 UTC to 29 December 15:00.
inline std::int64_t NightStart() { return DayNumber(CivilDate{2024, 12, 28}) * kSecondsPerDay + 15 * 3600; }

class LogBuilder {
 public:
  LogBuilder(const std::string& call, const std::string& locator) {
    log_.format = LogFormat::kCabrillo;
    log_.ownCall = call;
    log_.ownLocator = locator;
    log_.power = "HIGH";
    log_.header = {{"START-OF-LOG", "3.0"}, {"CALLSIGN", call}, {"CATEGORY-OPERATOR", "SINGLE-OP"}};
  }

  // CATEGORY-POWER as the reader leaves it: upper case, empty when missing.
  LogBuilder& Power(const std::string& power) {
    log_.power = power;
    return *this;
  }
  // A header line; CATEGORY-OPERATOR replaces the default SINGLE-OP.
  LogBuilder& Tag(const std::string& tag, const std::string& value) {
    for (HeaderTag& line : log_.header) {
      if (line.tag == tag && tag == "CATEGORY-OPERATOR") {
        line.value = value;
        return *this;
      }
    }
    log_.header.push_back({tag, value});
    return *this;
  }

  // A QSO at hhmm of the night (1500 to 2359 on the 28th, 0000 to 1459 on the
  // 29th; hhmm + 2400 for the 29th from 1500 on), 1830 kHz CW, the log's
  // locator sent, received as given.
  LogBuilder& Qso(int hhmm, const std::string& call, const std::string& received) {
    LogQso qso;
    qso.SetText(QsoText::kOwnCall, log_.ownCall);
    qso.SetText(QsoText::kCall, call);
    const int day = hhmm >= 2400 ? 1 : hhmm >= 1500 ? 0 : 1;
    qso.time.state = QsoTime::kValid;
    qso.time.hasDate = true;
    qso.time.date = DateOfDay(DayNumber(CivilDate{2024, 12, 28}) + day);
    qso.time.second = (hhmm % 2400 / 100 * 60 + hhmm % 100) * 60;
    qso.hasFrequency = true;
    qso.frequencyHz = 1830000;
    qso.SetText(QsoText::kBand, "160m");
    qso.SetText(QsoText::kMode, "CW");
    qso.SetText(QsoText::kSentRst, "599");
    qso.SetText(QsoText::kReceivedRst, "599");
    qso.SetText(QsoText::kSentExchange, log_.ownLocator);
    qso.SetText(QsoText::kReceivedExchange, received);
    qsos_.push_back(qso);
    return *this;
  }
  // Changes the last QSO.
  LogBuilder& Khz(std::uint64_t khz) {
    qsos_.back().frequencyHz = khz * 1000;
    return *this;
  }
  LogBuilder& Mode(const std::string& mode) {
    qsos_.back().SetText(QsoText::kMode, mode);
    return *this;
  }
  LogBuilder& Sent(const std::string& sent) {
    qsos_.back().SetText(QsoText::kSentExchange, sent);
    return *this;
  }
  // The last QSO on this day of December 2024, at the same time of day.
  LogBuilder& Date(int day) {
    qsos_.back().time.date = CivilDate{2024, 12, day};
    return *this;
  }
  LogBuilder& NoTime() {
    qsos_.back().time = QsoTime();
    return *this;
  }
  // Every QSO's time moved by this many minutes, as a clock off would.
  LogBuilder& ClockOff(int minutes) {
    for (LogQso& qso : qsos_) {
      const std::int64_t second = ContestSecond(qso.time) + minutes * 60;
      qso.time.date = DateOfDay(FloorDivide(second, kSecondsPerDay));
      qso.time.second = static_cast<int>(second - FloorDivide(second, kSecondsPerDay) * kSecondsPerDay);
    }
    return *this;
  }

  // The log as the readers give it: QSO lines numbered as written (the
  // header's lines first), then put in time order, untimed ones last.
  ContestLog Build() const {
    ContestLog log = log_;
    log.qsos = qsos_;
    for (std::size_t k = 0; k < log.qsos.size(); ++k) {
      log.qsos[k].number = k + 1;
      log.qsos[k].line = log.header.size() + 1 + k;
    }
    std::stable_sort(log.qsos.begin(), log.qsos.end(), [](const LogQso& a, const LogQso& b) {
      const bool aTimed = a.time.state == QsoTime::kValid;
      const bool bTimed = b.time.state == QsoTime::kValid;
      if (aTimed != bTimed) return aTimed;
      return aTimed && ContestSecond(a.time) < ContestSecond(b.time);
    });
    return log;
  }

 private:
  ContestLog log_;
  std::vector<LogQso> qsos_;
};

// The judgement of the QSO written as the log's n-th (from 1).
inline const QsoCheck& Judged(const ContestCheck& check, const std::vector<ContestLog>& logs, std::size_t log,
                              std::size_t n) {
  const std::vector<LogQso>& qsos = logs[log].qsos;
  for (std::size_t i = 0; i < qsos.size(); ++i) {
    if (qsos[i].number == n) return check.logs[log].qsos[i];
  }
  static const QsoCheck kMissing;
  ADD_FAILURE() << "log " << log << " has no QSO " << n;
  return kMissing;
}

// The verdict words of a log's QSOs, as written.
inline std::vector<std::string> Verdicts(const ContestCheck& check, const std::vector<ContestLog>& logs,
                                         std::size_t log) {
  std::vector<std::string> words;
  for (std::size_t n = 1; n <= logs[log].qsos.size(); ++n)
    words.push_back(VerdictName(Judged(check, logs, log, n).verdict));
  return words;
}

inline ContestCheck CheckNight(const std::vector<ContestLog>& logs, int penalty = 0) {
  CheckOptions options;
  options.start = NightStart();
  options.penalty = penalty;
  return CheckContest(logs, options);
}

}  // namespace sptdc::host::crosscheck
