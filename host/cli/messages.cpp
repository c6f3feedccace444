/*
 * Every message goes to standard error with the program's prefix, after Printable; Warn and Fail
 * build on Say.
 */
#include "host/cli/messages.h"

#include <cstdio>

#include "host/cli/exit_status.h"
#include "host/output/printable.h"

namespace sptdc::host {

void Say(const std::string& message) { std::fprintf(stderr, "sptdc-host: %s\n", Printable(message).c_str()); }

void Warn(const std::string& message) { Say("warning: " + message); }

int Fail(const std::string& message) {
  Say(message);
  return kExitError;
}

}  // namespace sptdc::host
