// grid: is a text a valid exchange, in the plug-in's judgement.
#include <cstdio>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/messages.h"
#include "host/output/printable.h"
#include "host/run/plugin_calls.h"

namespace sptdc::host {

int RunGrid(const EntryPoints& api, const HostOptions& options) {
  const bool valid = IsValidGrid(api, options.gridText);
  std::printf("%s: %s\n", Printable(options.gridText).c_str(), valid ? "valid" : "not valid");
  return valid ? kExitDone : kExitNo;
}

}  // namespace sptdc::host
