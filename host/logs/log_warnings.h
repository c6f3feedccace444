// log_warnings.h - what looks wrong in a log without changing its score:
// the host says it on standard error and scores the log all the same.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/logs/contest_log.h"
#include "host/logs/contest_period.h"

namespace sptdc::host {

// The warnings for the QSOs of a run with this own call: no QSO, no own
// call; QSOs outside the contest period and past its 14 hours of operating,
// when period is not null (the plug-in counts them, the sponsor does not); a
// frequency outside the band of its QSO.
std::vector<std::string> LogWarnings(const std::vector<LogQso>& qsos, const std::string& stationCall,
                                     const ContestPeriod* period);

// QSOs by their numbers in the log, ascending: "record 5", "records 1, 2, 5";
// past limit numbers, the rest as ", ...".
std::string RecordsNamed(const std::vector<std::size_t>& numbers, std::size_t limit);

// A valid time as the host's messages write it: "2024-12-28 1500".
std::string TimeText(const QsoTime& time);

}  // namespace sptdc::host
