// The day's rejection report: a text file in the current directory named
// after the run date, which every rejected QSO and every dupe adds a line to.
// The host program names it too, so the name is made in one place.
#pragma once

#include <string>

#include "plugin/qso_input.h"
#include "util/date_time.h"

namespace sptdc {

// "StatsSPTDC_dd_mm_yyyy.txt" for the run's date.
std::string RejectionReportName(const DateTime& runTime);

// The report's first line, CR LF included.
extern const char kRejectionReportHeader[];

// One line of the report: "QSO:" and the QSO's fields, two spaces apart,
// then three spaces and the message, CR LF. The fields are the host's texts,
// but never a control byte (LineField); time is the QSO's as the report
// shows it.
std::string RejectionLine(const QsoInput& qso, const std::string& time, const char* message);

// The message of a report line (its line end dropped); the whole line when
// it holds none. The host reads the plug-in's reasons with it.
std::string RejectionMessage(const std::string& line);

}  // namespace sptdc
