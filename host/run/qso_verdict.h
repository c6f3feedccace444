// qso_verdict.h - what the plug-in decided about each QSO of a run.
//
// AddData0 says only stored or not. Whether a stored QSO is a dupe, the host
// asks CheckCall0 just before it; the reason of a rejection is in the line
// AddData0 adds to the rejection report, so the host reads the lines each QSO
// added and keeps the plug-in's own words. A report that could not be
// written (a full disk) loses the reasons, never the verdicts.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace sptdc::host {

struct QsoVerdict {
  enum Kind { kCounted, kDupe, kRejected, kNoCall };
  Kind kind = kCounted;
  std::string reason;              // kRejected: the report's message, "NO CONTEST BAND !!!"
  bool reportLineMissing = false;  // a rejection or dupe that added no report line
};

// The verdict of one AddData0 call from its result, whether CheckCall0 had
// called the QSO a dupe just before, and the report lines the call wrote. A
// stored QSO without a call is kept but never counted.
QsoVerdict VerdictOf(bool stored, bool repeat, const std::string& call, const std::string& reportLines);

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
