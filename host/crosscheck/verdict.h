// verdict.h - what the cross-check decides about one QSO line: the first of
// these that applies, in this order.
#pragma once

#include <cstddef>
#include <cstdint>

namespace sptdc::host::crosscheck {

enum class Verdict : std::uint8_t {
  // Refused by the log alone.
  kNot160m,      // frequency outside 1800 to 2000 kHz
  kNotCw,        // mode not CW
  kInvalidGrid,  // received exchange missing or not a locator the plug-in accepts
  kOutOfPeriod,  // outside the contest's 24 hours, or no readable time
  kDupe,         // the same call worked earlier in the log
  kOver14h,      // past the log's 840 minutes of operating time
  // Decided against the other logs.
  kOk,
  kBustedGrid,  // the received locator is not the one the station sent
  kBustedCall,  // the call was copied wrong
  kNil,         // not in the other station's log
  kUnique,      // the station sent no log and no other log worked it
  kUnverified,  // the station sent no log, other logs worked it
};

constexpr std::size_t kVerdictCount = 12;

// The word the results write: "not-160m", "busted-call", ...
const char* VerdictName(Verdict verdict);

// ok, unique and unverified: the QSO keeps its points.
bool IsScored(Verdict verdict);
// nil, busted-call and busted-grid: the QSO loses its points, and the
// penalty, when one is set, takes off a multiple of them.
bool IsPenalised(Verdict verdict);
// not-160m, not-cw and invalid-grid: counted together as invalid.
bool IsInvalid(Verdict verdict);

}  // namespace sptdc::host::crosscheck
