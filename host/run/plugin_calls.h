// plugin_calls.h - the host's calls of the loaded plug-in's entry points,
// with the arguments the logging program passes: the positions without a
// role get an empty text, zero, or a date-time of day 0.
#pragma once

#include <string>

#include "host/run/run_settings.h"
#include "loader/entry_points.h"
#include "plugin/qso_input.h"

namespace sptdc::host {

// ResetStats0: starts the run (in an export run this shows the header
// dialog) and creates the day's rejection report.
void StartRun(const EntryPoints& api, const RunSettings& settings);

// AddData0 for one QSO: true when the plug-in stored it.
bool AddQso(const EntryPoints& api, const QsoInput& qso);

// GetResult0's text (in an export run this also writes the Cabrillo file),
// with each CR LF turned into "\n".
std::string RequestScoreText(const EntryPoints& api);

// CheckCall0 for one call, band and mode: one of the codes below, or
// another number from a plug-in that breaks its contract.
constexpr int kCheckCallDupe = 0;
constexpr int kCheckCallNew = 1;
constexpr int kCheckCallRefused = 4;
int AskCheckCall(const EntryPoints& api, const std::string& call, const std::string& band,
                 const std::string& mode);

// IsValidExchg0 for the host's single exchange field.
bool IsValidGrid(const EntryPoints& api, const std::string& text);

}  // namespace sptdc::host
