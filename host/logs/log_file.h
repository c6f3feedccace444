// log_file.h - a log file as the typed log.
//
// Reads an ADIF (ADI) or Cabrillo log, told apart by its content, from a
// file or from standard input ("-"); then brings every QSO into normal form
// (normal_forms.h) and time order (time_order.h). A damaged log is refused
// whole, except that a last record cut short by the end of the file is left
// out with a warning.
#pragma once

#include <istream>
#include <string>

#include "host/logs/contest_log.h"

namespace sptdc::host {

// False with *error naming the file and what is wrong with it (for a file
// that cannot be read, in the operating system's words).
bool ReadLogFile(const std::string& path, ContestLog* log, std::string* error);

// The same for a log already open as a stream, which need not seek (a pipe,
// standard input); name is the file's name for the messages.
bool ReadLogStream(std::istream& in, const std::string& name, ContestLog* log, std::string* error);

}  // namespace sptdc::host
