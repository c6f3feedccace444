/*
 * Turns the plug-in's CheckCall0 code for one call into a CallCheckAnswer. A refusal costs two
 * more calls, each swapping one of band and mode for the contest's own, to learn which of the two
 * the plug-in refused.
 */
#include "host/run/call_check.h"

#include "host/run/plugin_calls.h"
#include "plugin/contest_rules.h"

namespace sptdc::host {

CallCheckAnswer CheckCallAnswer(const EntryPoints& api, const std::string& call, const std::string& band,
                                const std::string& mode) {
  const int verdict = AskCheckCall(api, call, band, mode);
  if (verdict == kCheckCallNew) return {CallCheckAnswer::kNew, "new"};
  if (verdict == kCheckCallDupe) return {CallCheckAnswer::kDupe, "dupe"};
  if (verdict != kCheckCallRefused) {
    return {CallCheckAnswer::kUnknown, "the unknown verdict " + std::to_string(verdict)};
  }
  // If both rechecks pass (the refusal needs the pair) or both fail, the answer falls through to
  // "band and mode refused".
  const bool bandRefused = AskCheckCall(api, call, band, kContestMode) == kCheckCallRefused;
  const bool modeRefused = AskCheckCall(api, call, kContestBand, mode) == kCheckCallRefused;
  if (bandRefused && !modeRefused) return {CallCheckAnswer::kRefused, "band refused"};
  if (modeRefused && !bandRefused) return {CallCheckAnswer::kRefused, "mode refused"};
  return {CallCheckAnswer::kRefused, "band and mode refused"};
}

}  // namespace sptdc::host
