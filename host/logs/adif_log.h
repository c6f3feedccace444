// adif_log.h - the QSOs of an ADIF log: which fields the host reads, and how
// a record becomes a QSO of the typed log.
#pragma once

#include <string>
#include <vector>

#include "host/logs/adif_reader.h"
#include "host/logs/contest_log.h"

namespace sptdc::host {

// The upper-case ADIF field names that QsoFromAdif reads; ReadAdif keeps
// only these.
const std::vector<std::string>& QsoAdifFieldNames();

// Maps one record; a field that is absent or blank counts as missing, and
// values are trimmed of blanks:
// - ownCall: STATION_CALLSIGN, else OPERATOR;
// - time: QSO_DATE with TIME_ON; missing when either is, unreadable when
//   either is malformed;
// - frequency: FREQ converted exactly, when it reads;
// - sentExchange: STX_STRING, else MY_GRIDSQUARE; receivedExchange:
//   SRX_STRING, else GRIDSQUARE (normal forms cut a locator to its square);
// - band: BAND, else the ADIF band of FREQ, else empty;
// - call, mode, sentRst, receivedRst: CALL, MODE, RST_SENT, RST_RCVD.
// number and line are both the record's number, counted from 1.
LogQso QsoFromAdif(const AdifRecord& record, std::size_t number);

// The record with every value that holds the start of a tag ("<QS" or
// "<QSO_DATE:8>": a length too long, so that the value ran into the next
// field, which is lost) cut back to the text before that tag, without the
// blanks and line ends between, in *cut. Returns the fields cut, each as its
// name and its value as read, NAME ("VALUE"), for a warning; when none is,
// *cut is left alone.
std::vector<std::string> CutValuesAtATag(const AdifRecord& record, AdifRecord* cut);

// Whether a value the host reads holds a control byte (control_bytes.h)
// between the blanks it is trimmed of:
// true with *offset at the first such byte and *message naming its field and
// the byte.
bool FindControlByte(const AdifRecord& record, std::uint64_t* offset, std::string* message);

}  // namespace sptdc::host
