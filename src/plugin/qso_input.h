// The fields of a QSO that AddData0 takes in its role positions, as one
// value: the plug-in judges it, and a host fills it from its log.
#pragma once

#include <cstdint>
#include <string>

#include "util/date_time.h"

namespace sptdc {

struct QsoInput {
  std::string myCall;
  std::string call;
  DateTime time;
  std::uint32_t frequencyHz = 0;
  std::string mode;
  std::string sentRst;
  std::string receivedRst;
  std::string sentExchange;
  std::string receivedExchange;
  std::string band;
};

}  // namespace sptdc
