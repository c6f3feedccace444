// qso_inputs.h - the QSOs of the typed log as the values AddData0 takes.
#pragma once

#include <string>
#include <vector>

#include "host/logs/contest_log.h"
#include "plugin/qso_input.h"

namespace sptdc::host {

// One QSO as the plug-in receives it: its own call, else the run's station;
// its time as the plug-in's value (null when missing, invalid when
// unreadable); its frequency in hertz, 0 when missing or above the 32 bits
// of the position.
QsoInput QsoInputOf(const LogQso& qso, const std::string& stationCall);

}  // namespace sptdc::host
