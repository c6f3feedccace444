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

// A locator as the rules count it: the contest's exchange is the 4-character
// square, so a well-formed 6-character locator ("fm29aa", also with the two
// digits of an 8-character one) gives its square,
// and a square is upper-cased ("fn20" gives "FN20"). Other texts stay as
// written, for the plug-in to judge. *shortened tells a 6-character one.
std::string NormalLocator(const std::string& text, bool* shortened);

// Every text trimmed; the calls and the mode in upper case; the band in its
// enumerated form; both exchanges as locators in normal form. Returns how
// many of the two exchanges were 6-character locators cut to their square.
int NormaliseQso(LogQso* qso);

}  // namespace sptdc::host
