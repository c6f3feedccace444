// adif_reader.h - reads the ADI form of an ADIF 3 log.
//
// The reader takes the whole stream in one pass and hands each record to the
// caller as it completes, or stops at the first fault; a caller refuses a
// damaged log before it acts on any of its QSOs. It streams: only the values
// of the fields the caller asks for are kept, and only for the record being
// read; the rest are read past; offsets are 64-bit. So files of any size
// cost memory only for what the caller makes of the records.
#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <string>
#include <vector>

namespace sptdc::host {

// One field as read: the name folded to upper case, the value byte for byte.
struct AdifField {
  std::string name;
  std::string value;
  std::uint64_t offset = 0;  // where the value begins, from the start of the file
};

struct AdifRecord {
  std::vector<AdifField> fields;

  // The value of the first field with this upper-case name; null when absent.
  const std::string* Find(const char* upperName) const;
};

struct AdifError {
  std::uint64_t record = 0;  // the record being read, counted from 1; 0 in the header
  std::uint64_t offset = 0;  // byte offset from the start of the file
  std::string message;
  // The fault is the end of the file inside the last record: a value running
  // past the end (over no later record), a tag not closed, or no final <EOR>.
  // The complete records before it have been handed over.
  bool lastRecordCutShort = false;
};

// Takes one complete record, counted from 1. False stops the read with the
// fault it fills in: *offset at the byte to name (set to the record's start
// beforehand), *message saying what is wrong.
using AdifRecordVisitor = std::function<bool(const AdifRecord& record, std::uint64_t number,
                                             std::uint64_t* offset, std::string* message)>;

// Reads an ADI log to its end. The grammar: a header up to <EOH> unless the
// first byte (after a UTF-8 byte order mark) is "<"; then fields
// <NAME:LENGTH> or <NAME:LENGTH:TYPE> with LENGTH in bytes, names in any
// letter case, text between tags ignored, each record ended by <EOR>. An
// <EOH> before the first <EOR> of a file without header text still ends a
// header. keptFields lists the upper-case names whose values the records
// hold; other fields are checked but not stored.
// Returns true when every record, empty ones included, went to visit. On the
// first fault returns false with *error filled: a malformed tag, a NUL byte
// wherever it stands (no text holds one), a value running past the end, a
// missing <EOH> or final <EOR>, an ADX (XML) file, or what visit refused.
// A value that runs past the end over an <EOR> and a tag after it swallowed
// later records: that is damage, not a last record cut short.
bool ReadAdif(std::istream& in, const std::vector<std::string>& keptFields, const AdifRecordVisitor& visit,
              AdifError* error);

}  // namespace sptdc::host
