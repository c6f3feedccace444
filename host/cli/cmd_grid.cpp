// grid: is a text a valid exchange, in the plug-in's judgement, once in the
// form a log's locator takes.
#include <cstdio>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/messages.h"
#include "host/logs/normal_forms.h"
#include "host/output/printable.h"
#include "host/run/plugin_calls.h"

namespace sptdc::host {

int RunGrid(const EntryPoints& api, const HostOptions& options) {
  // The exchange as a log's QSO would bring it: a 6-character locator as
  // its square, a square in upper case.
  bool shortened = false;
  const std::string exchange = NormalLocator(options.gridText, &shortened);
  const bool valid = IsValidGrid(api, exchange);
  const std::string as = exchange == options.gridText ? "" : " as " + Printable(exchange);
  std::printf("%s: %s%s\n", Printable(options.gridText).c_str(), valid ? "valid" : "not valid", as.c_str());
  return valid ? kExitDone : kExitNo;
}

}  // namespace sptdc::host
