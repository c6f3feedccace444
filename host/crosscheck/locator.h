// locator.h - locators as the cross-check compares them.
#pragma once

#include <string>

namespace sptdc::host::crosscheck {

// The exchange as the host normalises a locator: letters in upper case, and a
// well-formed 6-character locator cut to its 4-character square. Anything
// else stays as written (upper-cased), to be judged by IsAcceptedLocator.
std::string NormalLocator(const std::string& exchange);

// The plug-in's test of a received exchange: exactly 4 characters that
// CWorldPos reads as a locator.
bool IsAcceptedLocator(const std::string& text);

}  // namespace sptdc::host::crosscheck
