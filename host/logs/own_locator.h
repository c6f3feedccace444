// own_locator.h - the sent exchange of a log that lacks it. Logbook programs
// often write no MY_GRIDSQUARE or STX_STRING; the operator's own locator,
// given once for the run, stands for it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/logs/contest_log.h"

namespace sptdc::host {

// Gives every QSO without a sent exchange this locator; returns how many.
std::size_t FillSentExchange(std::vector<LogQso>* qsos, const std::string& locator);

// True when at least one QSO has a sent exchange.
bool AnySentExchange(const std::vector<LogQso>& qsos);

}  // namespace sptdc::host
