// normal_forms.h - the QSOs of a log as a logging program stores them.
//
// Loggers write the same call, band or mode in different letter cases and
// with blanks around. The plug-in compares calls, bands and modes byte for
// byte, as from a logging program that stores them in one form; these
// functions bring a log's QSOs, and the command line's call, band and mode,
// into that form before they reach it.
#pragma once

#include <string>

#include "host/logs/contest_log.h"

namespace sptdc::host {

// A call or a mode as stored: trimmed, letters in upper case.
std::string NormalCall(const std::string& text);
// A band as stored: trimmed, and in ADIF's enumerated form ("160m") when it
// names an enumerated band in any letter case; other texts stay as written.
std::string NormalBand(const std::string& text);

// Every text trimmed; the calls and the mode in upper case; the band in its
// enumerated form.
void NormaliseQso(LogQso* qso);

}  // namespace sptdc::host
