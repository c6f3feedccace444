// The report an entrant reads: the results row in words, then every QSO that
// lost points with what the other log says and the correct call or locator,
// the uniques, the QSOs where others copied this call wrong, and the clock.
#include "host/crosscheck/contest_outputs.h"
#include "host/crosscheck/contest_time.h"
#include "host/crosscheck/locator.h"
#include "util/format.h"

namespace sptdc::host::crosscheck {

// A time that is not valid becomes a phrase instead of a date, so callers can place it in a
// sentence whatever the QSO's state. A valid time is turned into its contest second once, and both
// the date text and the clock text are built from that same second.
std::string WhenText(const QsoTime& time) {
  if (time.state != QsoTime::kValid) return "no readable time";
  const std::int64_t second = ContestSecond(time);
  return DateText(second) + " " + TimeText(second);
}

namespace {

// "line 12, 2024-12-28 2105, W1XYZ"
std::string QsoText(const LogQso& qso) {
  // The line number is cast to unsigned long long so that it matches %llu, whatever the width of
  // the field.
  return Format("line %llu, %s, %s", static_cast<unsigned long long>(qso.line), WhenText(qso.time).c_str(),
                std::string(qso.call()).c_str());
}

// "W1XYZ's log, line 20 at 2104"
std::string OtherLineText(const std::vector<ContestLog>& logs, const ContestCheck& check, const QsoRef& ref) {
  // The ref indexes logs, for the QSO line, and check.logs, for the entrant's call, with the same
  // log index, so the two vectors must stay parallel.
  const LogQso& other = logs[ref.log].qsos[ref.qso];
  return Format("%s's log, line %llu at %s", check.logs[ref.log].entrant.call.c_str(),
                static_cast<unsigned long long>(other.line), WhenText(other.time).c_str());
}

}  // namespace

// Gives the reason that one judged QSO lost its points. The scored verdicts (ok, unique,
// unverified) leave the switch and return an empty string. The received exchange is normalised
// first, so a well-formed 6-character locator is shown as the 4-character square that was
// compared.
std::string LossText(const std::vector<ContestLog>& logs, const ContestCheck& check, const LogQso& qso,
                     const QsoCheck& judged, const Entrant& entrant) {
  const std::string received = NormalLocator(std::string(qso.receivedExchange()));
  switch (judged.verdict) {
    case Verdict::kNot160m:
      // The division truncates: 1830500 Hz is shown as 1830 kHz. A QSO without a frequency is
      // judged by its band text instead.
      return qso.hasFrequency
                 ? Format("%llu kHz is not on 160 m", static_cast<unsigned long long>(qso.frequencyHz / 1000))
                 : "band " + std::string(qso.band()) + " is not 160 m";
    case Verdict::kNotCw:
      return "mode " + std::string(qso.mode()) + " is not CW";
    case Verdict::kInvalidGrid:
      // An empty exchange gets its own phrase, so the text never shows an empty pair of quotes.
      return received.empty() ? "no locator received" : "\"" + received + "\" is not a locator";
    case Verdict::kOutOfPeriod:
      // This verdict covers both a readable time outside the period and a line without a valid
      // time, so the text tells the entrant which case it was.
      return qso.time.state == QsoTime::kValid ? "outside the contest period" : "no readable date and time";
    case Verdict::kDupe:
      return std::string(qso.call()) + " was worked before";
    case Verdict::kOver14h:
      return "after the 840 minutes of operating time";
    case Verdict::kNil:
      return "not in " + std::string(qso.call()) + "'s log";
    case Verdict::kBustedCall:
      // The correct call comes from CorrectOf, followed by the matched line in the other log. The
      // entrant's own call is appended because that is what the other station logged.
      return "the correct call is " + CorrectOf(check, judged) + " (" +
             OtherLineText(logs, check, judged.match) + ", logged " + entrant.call + ")";
    case Verdict::kBustedGrid:
      // A matched QSO names the other log's line that sent the locator. Without a match, the text
      // instead says that the locator comes from other logs' copies, since the worked station sent
      // no log.
      if (judged.matched) {
        return "you copied " + received + "; the correct locator is " + CorrectOf(check, judged) +
               ", sent in " + OtherLineText(logs, check, judged.match);
      }
      return "you copied " + received + "; the correct locator is " + CorrectOf(check, judged) +
             ", as at least three other logs copied it (" + std::string(qso.call()) + " sent no log)";
    case Verdict::kOk:
    case Verdict::kUnique:
    case Verdict::kUnverified:
      break;
  }
  return std::string();
}

// Every append goes through out, which points at text, and text is returned at the end. A check
// log gets a note in place of a rank. An assumed power tells apart a missing CATEGORY-POWER from
// one that was given but not recognised.
std::string EntrantSummary(const LogCheck& log) {
  std::string text;
  std::string* out = &text;
  const Entrant& e = log.entrant;
  *out += Format("Category: %s %s", PowerName(e.power),
                 e.categoryOperator.empty() ? "(no CATEGORY-OPERATOR)" : e.categoryOperator.c_str());
  *out += e.checkLog ? "; a check log: used to check the other logs, not ranked\n"
                     : Format(", rank %d\n", log.rank);
  if (e.powerAssumed) {
    *out += e.powerGiven.empty()
                ? "CATEGORY-POWER is missing: scored as HIGH.\n"
                : "CATEGORY-POWER \"" + e.powerGiven + "\" is not HIGH, LOW or QRP: scored as HIGH.\n";
  }
  if (!e.location.empty()) *out += "Location: " + e.location + "\n";
  if (!e.operators.empty()) *out += "Operators: " + e.operators + "\n";
  if (!e.claimedScore.empty()) *out += "Claimed score: " + e.claimedScore + "\n";
  *out += Format("\nQSO lines: %zu\n", log.qsos.size());
  *out +=
      Format("  scored: %zu (ok %zu, unique %zu, unverified %zu)\n", ScoredQsos(log),
             CountOf(log, Verdict::kOk), CountOf(log, Verdict::kUnique), CountOf(log, Verdict::kUnverified));
  *out += Format(
      "  not scored: not in log %zu, busted calls %zu, busted locators %zu, dupes %zu, out of period %zu, "
      "over 14 hours %zu, invalid %zu\n",
      CountOf(log, Verdict::kNil), CountOf(log, Verdict::kBustedCall), CountOf(log, Verdict::kBustedGrid),
      CountOf(log, Verdict::kDupe), CountOf(log, Verdict::kOutOfPeriod), CountOf(log, Verdict::kOver14h),
      InvalidQsos(log));
  *out += Format("Points: base %lld, bonus %lld, penalty %lld, total %lld\n",
                 static_cast<long long>(log.basePoints), static_cast<long long>(log.bonusPoints),
                 static_cast<long long>(log.penaltyPoints), static_cast<long long>(log.totalPoints));
  *out += Format("Final score: %lld x %s = %lld\n", static_cast<long long>(log.totalPoints),
                 MultiplierText(e.power), static_cast<long long>(log.finalScore));
  *out += Format("Operating time: %lld minutes (QSOs after 840 minutes do not count)\n",
                 static_cast<long long>(log.operatingSeconds / 60));
  // A positive offset means this log's times were later than the others. Only the size of the
  // offset is printed, so -3 reads as "3 minutes earlier".
  if (log.clockOffsetMinutes == 0) {
    *out += "Clock: within a minute of the other logs.\n";
  } else {
    *out += Format(
        "Clock: your times were %d minutes %s than the other logs'; they were corrected before the "
        "check.\n",
        log.clockOffsetMinutes < 0 ? -log.clockOffsetMinutes : log.clockOffsetMinutes,
        log.clockOffsetMinutes > 0 ? "later" : "earlier");
  }
  *out += Format("Other logs' QSOs with you that are not in your log: %zu\n", log.nilCaused);
  return text;
}

// The same index selects the parsed log in logs and its results in check.logs. log.qsos[i] is the
// judgement of qsos[i], so both vectors must have the same length and order.
std::string EntrantReport(const std::vector<ContestLog>& logs, const ContestCheck& check, std::size_t index) {
  const LogCheck& log = check.logs[index];
  const std::vector<LogQso>& qsos = logs[index].qsos;
  std::string out = "Log check of " + log.entrant.call + "\n";
  out += "Contest period: " + PeriodText(check.start) + "\n\n";
  out += EntrantSummary(log);

  std::string lost;
  std::string uniques;
  for (std::size_t i = 0; i < qsos.size(); ++i) {
    const QsoCheck& judged = log.qsos[i];
    // Uniques are listed apart because they keep their points. Every other verdict that is not
    // scored goes into the lost list together with its LossText.
    if (judged.verdict == Verdict::kUnique) {
      uniques += "  " + QsoText(qsos[i]) + "\n";
    } else if (!IsScored(judged.verdict)) {
      lost += "  " + QsoText(qsos[i]) + ": " + VerdictName(judged.verdict) + ": " +
              LossText(logs, check, qsos[i], judged, log.entrant) + "\n";
    }
  }
  // An empty section prints "none", so every heading always has at least one line under it.
  out += "\nQSOs that lost points\n" + (lost.empty() ? std::string("  none\n") : lost);
  out += "\nUniques: the station sent no log and no other log worked it; they keep their points\n" +
         (uniques.empty() ? std::string("  none\n") : uniques);
  out += "\nYour call copied wrong by others: they lose the QSO, yours counts\n";
  if (log.bustedByOthers.empty()) out += "  none\n";
  for (const QsoRef& ref : log.bustedByOthers) {
    // Each QsoRef points into another log, so the row names that log's call and shows its QSO
    // line, not one of this log's lines.
    out += "  " + check.logs[ref.log].entrant.call + "'s " + QsoText(logs[ref.log].qsos[ref.qso]) + "\n";
  }
  if (!log.entrant.soapbox.empty()) {
    out += "\nSoapbox\n";
    for (const std::string& line : log.entrant.soapbox) out += "  " + line + "\n";
  }
  return out;
}

}  // namespace sptdc::host::crosscheck
