/*
 * Calls the plug-in's entry points with the full argument lists the logging program passes,
 * filling each position without a role from kEmpty, 0 or kNoTime, and turning the host's strings
 * and date-times into C values. PassLog calls StartRun before any AddQso; RequestScoreText then
 * reads that run's result.
 */
#include "host/run/plugin_calls.h"

namespace sptdc::host {

namespace {

// One static empty text stands in for every unused text position.
const char kEmpty[] = "";
// Day 0 with a valid status: the date-time passed where the host has none.
const SptdcDateTime kNoTime{0.0, SPTDC_TIME_VALID};

// The plug-in's date-time value as the record the entry points take: the
// same layout, the day count at offset 0 and the status at offset 8.
SptdcDateTime ApiTime(const DateTime& time) { return SptdcDateTime{time.days, time.status}; }

}  // namespace

void StartRun(const EntryPoints& api, const RunSettings& settings) {
  // The plug-in receives only the run's date, converted through DateTimeOf.
  const SptdcDateTime runTime = ApiTime(DateTimeOf(settings.runDate, 0));
  // The second argument is 1 only for an export run.
  api.ResetStats0(kEmpty, settings.cabrilloExport ? 1 : 0, settings.stationCall.c_str(), &runTime, &kNoTime,
                  kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, 0, 0, 0,
                  0.0, 0.0, kEmpty, kEmpty, kEmpty);
}

bool AddQso(const EntryPoints& api, const QsoInput& q) {
  const SptdcDateTime time = ApiTime(q.time);
  // Any nonzero result means stored; the band goes near the end of the list, the frequency in
  // hertz.
  return api.AddData0(q.myCall.c_str(), q.call.c_str(), &time, &kNoTime, &kNoTime, &kNoTime, 0, q.frequencyHz,
                      q.mode.c_str(), q.sentRst.c_str(), q.receivedRst.c_str(), q.sentExchange.c_str(),
                      q.receivedExchange.c_str(), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty,
                      kEmpty, kEmpty, kEmpty, 0, 0, 0, 0.0, 0.0, kEmpty, kEmpty, kEmpty, q.band.c_str(),
                      kEmpty) != 0;
}

std::string RequestScoreText(const EntryPoints& api) {
  std::int32_t resultCode = 0;
  const char* result = api.GetResult0(&resultCode);
  std::string text;
  // A null result reads as an empty text.
  for (const char* c = result ? result : kEmpty; *c; ++c) {
    // Only a CR directly before an LF is dropped: "A\r\nB" becomes "A\nB", and a lone CR stays.
    // c[1] is readable, since c[0] is not the terminator.
    if (c[0] == '\r' && c[1] == '\n') continue;
    text += *c;
  }
  return text;
}

int AskCheckCall(const EntryPoints& api, const std::string& call, const std::string& band,
                 const std::string& mode) {
  // The host's two answer buffers, which the plug-in leaves alone.
  char answer1[64] = "";
  char answer2[64] = "";
  return api.CheckCall0(call.c_str(), 0, 0, mode.c_str(), kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, kEmpty,
                        kEmpty, kEmpty, kEmpty, kEmpty, 0, 0, 0, 0.0, 0.0, kEmpty, kEmpty, kEmpty, kEmpty,
                        kEmpty, band.c_str(), nullptr, answer1, answer2);
}

bool IsValidGrid(const EntryPoints& api, const std::string& text) {
  // Only the result 1 counts as valid; any other code, even another nonzero one, gives false.
  return api.IsValidExchg0(text.c_str(), kEmpty, kEmpty, kEmpty, 0, 0, 0) == 1;
}

}  // namespace sptdc::host
