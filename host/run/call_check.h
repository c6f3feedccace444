// call_check.h - check's answer: the plug-in's verdict on a call, with the
// reason of a refusal told apart.
#pragma once

#include <string>

#include "loader/entry_points.h"

namespace sptdc::host {

struct CallCheckAnswer {
  enum Kind { kNew, kDupe, kRefused, kUnknown };
  Kind kind;
  // "new", "dupe", "band refused", "mode refused", "band and mode refused",
  // or for kUnknown the code the plug-in gave.
  std::string words;
};

// Asks the plug-in about call on band in mode. For a refusal it asks again
// with the contest's band, then with its mode, to tell which of the two the
// plug-in refused.
CallCheckAnswer CheckCallAnswer(const EntryPoints& api, const std::string& call, const std::string& band,
                                const std::string& mode);

}  // namespace sptdc::host
