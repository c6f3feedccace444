// qso_verdict.h - what the plug-in decided about each QSO of a run.
//
// AddData0 says only stored or not. Whether a stored QSO is a dupe, the host
// asks CheckCall0 just before it; the reason of a rejection is in the line
// AddData0 adds to the rejection report, so the host reads the lines each QSO
// added and keeps the plug-in's own words. A report that could not be
// written (a full disk) loses the reasons, never the verdicts.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sptdc::host {

// One per QSO, so kept small: a log of a million QSOs holds a million.
struct QsoVerdict {
  enum Kind : unsigned char { kCounted, kDupe, kRejected, kNoCall };
  Kind kind = kCounted;
  bool reportLineMissing = false;  // a rejection or dupe that added no report line
  // kRejected: the report's message, "NO CONTEST BAND !!!"; null otherwise.
  std::shared_ptr<const std::string> reason;

  // The reason, or empty.
  const std::string& Reason() const;
};

// The verdict of one AddData0 call from its result, whether CheckCall0 had
// called the QSO a dupe just before, and the report lines the call wrote. A
// stored QSO without a call is kept but never counted.
QsoVerdict VerdictOf(bool stored, bool repeat, const std::string& call, const std::string& reportLines);

// A kind of verdict as a word: "counted", "dupe", "rejected", "no call".
const char* VerdictKindName(QsoVerdict::Kind kind);

// The verdict as a word or the reason: "counted", "dupe", "no call", or the
// rejection's message.
std::string VerdictText(const QsoVerdict& verdict);

struct VerdictCounts {
  std::size_t counted = 0;
  std::size_t dupes = 0;
  std::size_t noCall = 0;
  std::size_t rejected = 0;
  std::size_t reportLinesMissing = 0;
  // Rejections per reason, in the order the reasons first came.
  std::vector<std::pair<std::string, std::size_t>> reasons;
};

VerdictCounts CountVerdicts(const std::vector<QsoVerdict>& verdicts);

}  // namespace sptdc::host
