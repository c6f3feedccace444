// messages.h - what sptdc-host says on standard error.
#pragma once

#include <string>

namespace sptdc::host {

// "sptdc-host: MESSAGE" on standard error.
void Say(const std::string& message);
// "sptdc-host: warning: MESSAGE" on standard error.
void Warn(const std::string& message);
// Says the message and gives the exit status of an error.
int Fail(const std::string& message);

}  // namespace sptdc::host
