// cabrillo_reader.h - reads a Cabrillo 3.0 log into the typed log.
//
// Each QSO line "QSO: freq mode date time sentcall [rst] sentgrid call [rst]
// grid [transmitter]" becomes a QSO: the frequency in kilohertz, the date as
// YYYY-MM-DD (or ADIF's YYYYMMDD), the time as HHMM; the sent call is the
// QSO's own call; the RST columns are there when the line has ten or eleven
// fields, absent with eight or nine. Every other tag line is kept as a header
// line; CALLSIGN:, GRID-LOCATOR: and CATEGORY-POWER: also fill the log's own
// call, locator and power.
#pragma once

#include <cstdint>
#include <string>

#include "host/logs/contest_log.h"

namespace sptdc::host {

struct CabrilloError {
  std::uint64_t line = 0;  // counted from 1
  std::string message;
  // The fault is a last QSO line without a line end, which the end of the
  // file cut short, whether it reads or not. *log then holds the QSOs
  // before it.
  bool lastLineCutShort = false;
};

// Reads the whole text (line ends LF, CR LF or CR alone) into *log: its
// header and its QSOs in file order, as written (not yet normalised or
// sorted). False with *error for the first QSO line that does not read (too
// few or too many fields, a frequency, date or time that cannot be read), a
// NUL byte on any line, a control byte in a QSO line or in the CALLSIGN:,
// GRID-LOCATOR: or CATEGORY-POWER: value (control_bytes.h), or a log without
// START-OF-LOG:; *log then holds no QSO, unless lastLineCutShort.
bool ReadCabrillo(const std::string& text, ContestLog* log, CabrilloError* error);

// True when the text's first line that is not blank is START-OF-LOG:.
bool LooksLikeCabrillo(const std::string& text);

}  // namespace sptdc::host
