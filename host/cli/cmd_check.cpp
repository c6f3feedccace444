// check: after loading the log, would a call be new, a dupe, or refused.
#include <cstdio>

#include "host/cli/commands.h"
#include "host/cli/exit_status.h"
#include "host/cli/log_input.h"
#include "host/cli/messages.h"
#include "host/logs/normal_forms.h"
#include "host/output/printable.h"
#include "host/run/call_check.h"

namespace sptdc::host {

// Loads the log into the plug-in first, so that its answer for the call takes every logged QSO
// into account.
int RunCheck(const EntryPoints& api, const HostOptions& options) {
  LogInput input;
  std::string error;
  if (!ReadLogInput(options, &input, &error)) return Fail(error);
  std::vector<QsoVerdict> verdicts;
  // kTheQsos leaves the log's QSOs with the plug-in. Without them, a dupe could not be found.
  if (!VerdictsWithoutFiles(api, input, PluginKeeps::kTheQsos, &verdicts, &error)) return Fail(error);
  const std::string call = NormalCall(options.call);
  const std::string band = NormalBand(options.band);
  // The mode goes through the same normal form as a call.
  const std::string mode = NormalCall(options.mode);
  const CallCheckAnswer answer = CheckCallAnswer(api, call, band, mode);
  if (answer.kind == CallCheckAnswer::kUnknown) return Fail("the plug-in gave " + answer.words);
  std::printf("%s on %s %s: %s\n", Printable(call).c_str(), Printable(band).c_str(), Printable(mode).c_str(),
              answer.words.c_str());
  // The exit status tells the three answers apart: new is done, dupe is no, and anything else is
  // refused.
  switch (answer.kind) {
    case CallCheckAnswer::kNew:
      return kExitDone;
    case CallCheckAnswer::kDupe:
      return kExitNo;
    default:
      return kExitRefused;
  }
}

}  // namespace sptdc::host
