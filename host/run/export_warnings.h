// export_warnings.h - the QSO lines of an export that a log-checking robot
// would refuse, found before the file is written. The host only warns: the
// plug-in writes every stored QSO as it is.
#pragma once

#include <string>
#include <vector>

#include "host/logs/contest_log.h"
#include "host/run/qso_verdict.h"

namespace sptdc::host {

// One warning per kind of fault in the line the plug-in writes, naming by
// their numbers in the log the QSOs it stored (stored[i] for qsos[i]):
// - no frequency: the line says 0 kHz (a FREQ missing, unreadable or below
//   1 kHz);
// - a date or time that cannot be read: the line says "Invalid DateTime" or
//   nothing;
// A mode other than "CW" (the line would say "??") cannot reach the file:
// the log's modes are upper-cased and the plug-in stores CW only.
// A run without an own call is told for every command (LogWarnings).
std::vector<std::string> ExportWarnings(const std::vector<LogQso>& qsos, const std::vector<bool>& stored);

// The QSOs that the Cabrillo file will not hold, as one warning, or empty
// when there are none: the plug-in writes only the QSOs it stored, and a QSO
// missing from the file may cost the other station that QSO as not in log.
// Every rejected QSO is named by its number in the log (verdicts[i] is that
// of qsos[i]), grouped by the plug-in's reason, with what the operator can
// do.
std::string UnexportedQsosWarning(const std::vector<LogQso>& qsos, const std::vector<QsoVerdict>& verdicts);

}  // namespace sptdc::host
