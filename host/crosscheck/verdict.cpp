/*
 * Names Verdict values and sorts them into scored, penalised and invalid groups. kNames is indexed
 * by the enum's underlying value, so it has to follow the declaration order of Verdict and hold
 * kVerdictCount entries.
 */
#include "host/crosscheck/verdict.h"

namespace sptdc::host::crosscheck {

const char* VerdictName(Verdict verdict) {
  static const char* const kNames[kVerdictCount] = {
      "not-160m", "not-cw",      "invalid-grid", "out-of-period", "dupe",   "over-14h",
      "ok",       "busted-grid", "busted-call",  "nil",           "unique", "unverified",
  };
  return kNames[static_cast<std::size_t>(verdict)];
}

bool IsScored(Verdict verdict) {
  return verdict == Verdict::kOk || verdict == Verdict::kUnique || verdict == Verdict::kUnverified;
}

bool IsPenalised(Verdict verdict) {
  return verdict == Verdict::kNil || verdict == Verdict::kBustedCall || verdict == Verdict::kBustedGrid;
}

bool IsInvalid(Verdict verdict) {
  return verdict == Verdict::kNot160m || verdict == Verdict::kNotCw || verdict == Verdict::kInvalidGrid;
}

}  // namespace sptdc::host::crosscheck
