// time_order.h - a log's QSOs in the order they took place. Some loggers
// write the log newest first; the plug-in takes the QSOs in the order given,
// as from a logging program that stores them in time order.
#pragma once

#include <cstddef>
#include <vector>

#include "host/logs/contest_log.h"

namespace sptdc::host {

// Sorts the QSOs by time, keeping the log order of equal times. QSOs without
// a readable date and time go last, in log order; returns their numbers.
std::vector<std::size_t> SortByTime(std::vector<LogQso>* qsos);

}  // namespace sptdc::host
