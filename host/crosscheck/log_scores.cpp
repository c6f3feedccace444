// Points and scores. A QSO that reached the cross-check has base points: the
// plug-in's points for the distance between its sent locator (else the log's
// own) and its received one. A scored QSO (ok, unique, unverified) earns base
// x factor, the factor 2 or 4 when the worked station's log was received as
// LOW or QRP; a penalised one (nil, busted-call, busted-grid) costs penalty x
// base. Ranks go by final score within each power and operator category,
// equal scores sharing a rank.
#include <algorithm>
#include <tuple>

#include "geo/distance.h"
#include "host/crosscheck/check_steps.h"

namespace sptdc::host::crosscheck {

namespace {

void Rank(std::vector<LogCheck>* checks) {
  std::vector<LogCheck*> ranked;
  for (LogCheck& check : *checks) {
    if (check.refusedReason.empty() && !check.entrant.checkLog) ranked.push_back(&check);
  }
  const auto category = [](const LogCheck* c) {
    return std::tie(c->entrant.power, c->entrant.categoryOperator);
  };
  std::sort(ranked.begin(), ranked.end(), [&](const LogCheck* a, const LogCheck* b) {
    if (category(a) != category(b)) return category(a) < category(b);
    return a->finalScore > b->finalScore;
  });
  // Competition ranking: after two firsts comes the third.
  std::size_t categoryStart = 0;
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    if (i > 0 && category(ranked[i]) != category(ranked[i - 1])) categoryStart = i;
    const bool tie = i > categoryStart && ranked[i]->finalScore == ranked[i - 1]->finalScore;
    ranked[i]->rank = tie ? ranked[i - 1]->rank : static_cast<int>(i - categoryStart + 1);
  }
}

}  // namespace

void ScoreLogs(const CheckLines& lines, int penalty, std::vector<LogCheck>* checks) {
  // The factor of a QSO with each call: 1 without a log. (Read per call, not
  // through the log's results, which lie far apart in memory.)
  std::vector<int> factorOfCall(lines.calls.size(), 1);
  for (std::size_t call = 0; call < factorOfCall.size(); ++call) {
    if (lines.logOfCall[call] != kNone) {
      factorOfCall[call] = BonusFactor((*checks)[lines.logOfCall[call]].entrant.power);
    }
  }
  for (const Line& line : lines.lines) {
    LogCheck& log = (*checks)[line.log];
    QsoCheck& qso = log.qsos[line.qso];
    ++log.verdicts[static_cast<std::size_t>(qso.verdict)];
    if (line.partner != kNone) {
      qso.matched = true;
      qso.match = QsoRef{line.match.log, line.match.qso};
      qso.timeDiffSeconds = line.match.timeDiff;
    }
    double distance = -1.0;
    if (line.sent != 0 && line.received != 0) {
      distance = LocatorDistance(UnpackLocator(line.sent), UnpackLocator(line.received));
      if (distance >= 0) qso.km = static_cast<std::int32_t>(distance);  // not NaN
    }
    if (!IsScored(qso.verdict) && !IsPenalised(qso.verdict)) continue;
    qso.basePoints = QsoPoints(distance);
    if (IsScored(qso.verdict)) {
      qso.factor = static_cast<std::uint8_t>(factorOfCall[line.worked]);
      qso.points = qso.basePoints * qso.factor;
      log.basePoints += qso.basePoints;
      log.bonusPoints += qso.points - qso.basePoints;
    } else if (IsPenalised(qso.verdict)) {
      log.penaltyPoints += static_cast<std::int64_t>(penalty) * qso.basePoints;
      if (qso.verdict == Verdict::kBustedCall) {
        (*checks)[line.match.log].bustedByOthers.push_back(QsoRef{line.log, line.qso});
      }
    }
  }
  for (LogCheck& log : *checks) {
    if (!log.refusedReason.empty()) continue;
    log.totalPoints = log.basePoints + log.bonusPoints - log.penaltyPoints;
    log.finalScore = FinalScore(log.totalPoints, log.entrant.power);
  }
  Rank(checks);
}

}  // namespace sptdc::host::crosscheck
