#include "host/logs/adif_reader.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "util/ascii.h"

namespace sptdc::host {

namespace {

using Traits = std::char_traits<char>;

// Longest tag text accepted between "<" and ">": enough for any field name
// with its length and type, small enough that garbage cannot fill memory.
constexpr std::size_t kMaxTagLength = 1024;

// Values are read and skipped in pieces of this size, so a length of any
// size fits std::streamsize, which is 32 bits on 32-bit Windows.
constexpr std::uint64_t kChunk = 64 * 1024;

// ADIF field names exclude these characters; control bytes and blanks make a
// tag unreadable.
bool IsNameChar(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u > ' ' && u != 0x7F && c != ',' && c != ':' && c != '<' && c != '>' && c != '{' && c != '}';
}

// What a value's bytes hold beyond the value: the first NUL byte, and
// whether an "<EOR>" (any letter case) with a tag after it stands among
// them, which tells a length that runs over later records from a last
// record cut short (whose own <EOR> it may take).
class ValueScan {
 public:
  static constexpr std::uint64_t kNone = UINT64_MAX;

  // Looks at size bytes that begin at the file offset at.
  void Look(const char* data, std::size_t size, std::uint64_t at) {
    if (nul_ == kNone) {
      const void* nul = std::memchr(data, '\0', size);
      if (nul) nul_ = at + std::uint64_t(static_cast<const char*>(nul) - data);
    }
    static const char kEor[] = "<EOR>";
    const char* end = data + size;
    for (const char* c = data; c < end && !laterRecord_;) {
      if (matched_ == 0 || matched_ == 5) {
        c = static_cast<const char*>(std::memchr(c, '<', std::size_t(end - c)));
        if (!c) break;
        laterRecord_ = matched_ == 5;
        matched_ = laterRecord_ ? 5 : 1;
        ++c;
      } else if (UpperAscii(*c) == kEor[matched_]) {
        ++matched_;
        ++c;
      } else {
        matched_ = 0;  // this byte may begin the next "<"
      }
    }
  }

  std::uint64_t nul() const { return nul_; }
  bool laterRecord() const { return laterRecord_; }

 private:
  std::uint64_t nul_ = kNone;
  int matched_ = 0;  // bytes of "<EOR>" matched; 5 once one stands
  bool laterRecord_ = false;
};

// A byte reader over a stream buffer that counts its offset in 64 bits.
class ByteReader {
 public:
  explicit ByteReader(std::streambuf* buffer) : buffer_(buffer) {}

  std::uint64_t offset() const { return offset_; }

  // The next byte, or Traits::eof() at the end, without consuming it.
  int Peek() { return buffer_ ? buffer_->sgetc() : Traits::eof(); }

  void Advance() {
    buffer_->sbumpc();
    ++offset_;
  }

  // Consumes count bytes, appending them to *out when out is not null, and
  // looks at each in *scan. Returns false when the stream ends first.
  bool Take(std::uint64_t count, std::string* out, ValueScan* scan) {
    char chunk[kChunk];
    while (count > 0) {
      const std::uint64_t want = std::min(count, kChunk);
      const std::streamsize got = buffer_ ? buffer_->sgetn(chunk, std::streamsize(want)) : 0;
      scan->Look(chunk, std::size_t(got), offset_);
      offset_ += std::uint64_t(got);
      if (out) out->append(chunk, std::size_t(got));
      if (std::uint64_t(got) != want) return false;
      count -= want;
    }
    return true;
  }

 private:
  std::streambuf* buffer_;
  std::uint64_t offset_ = 0;
};

const char kNulByte[] = "a NUL byte, which no text holds";

class AdiParser {
 public:
  AdiParser(std::istream& in, const std::vector<std::string>& keptFields, const AdifRecordVisitor& visit)
      : reader_(in.rdbuf()), kept_(keptFields), visit_(visit) {}

  bool Run(AdifError* error);

 private:
  bool Fail(std::uint64_t offset, std::string message) {
    error_.record = inHeader_ ? 0 : records_ + 1;
    error_.offset = offset;
    error_.message = std::move(message);
    return false;
  }
  // A fault that only the end of the file causes, inside a record.
  bool FailAtEnd(std::uint64_t offset, std::string message) {
    Fail(offset, std::move(message));
    error_.lastRecordCutShort = !inHeader_;
    return false;
  }

  bool Parse();
  bool SkipByteOrderMark();
  bool ReadTag(std::uint64_t tagOffset, std::string* tag);
  bool HandleTag(std::uint64_t tagOffset, const std::string& tag);
  bool HandleField(std::uint64_t tagOffset, const std::string& tag, std::size_t colon);
  bool EndRecord(std::uint64_t tagOffset);
  bool Keeps(const std::string& upperName) const {
    return std::find(kept_.begin(), kept_.end(), upperName) != kept_.end();
  }

  ByteReader reader_;
  const std::vector<std::string>& kept_;
  const AdifRecordVisitor& visit_;
  std::uint64_t records_ = 0;  // records completed
  AdifRecord current_;
  bool recordOpen_ = false;         // a field has been read since the last <EOR>
  std::uint64_t recordOffset_ = 0;  // where the open record's first field began
  bool inHeader_ = false;
  AdifError error_;
};

bool AdiParser::SkipByteOrderMark() {
  // Read byte by byte: the reader streams and cannot look three bytes ahead.
  for (int i = 0; i < 3; ++i) {
    if (reader_.Peek() != static_cast<unsigned char>(kByteOrderMark[i])) return i == 0;
    reader_.Advance();
  }
  return true;
}

bool AdiParser::Run(AdifError* error) {
  if (Parse()) return true;
  *error = error_;
  return false;
}

bool AdiParser::Parse() {
  if (!SkipByteOrderMark()) return Fail(0, "a broken UTF-8 byte order mark");
  const int first = reader_.Peek();
  inHeader_ = first != Traits::eof() && first != '<';
  for (;;) {
    const int c = reader_.Peek();
    if (c == Traits::eof()) break;
    if (c == '\0') return Fail(reader_.offset(), kNulByte);
    if (c != '<') {  // text between tags carries nothing
      reader_.Advance();
      continue;
    }
    const std::uint64_t tagOffset = reader_.offset();
    std::string tag;
    if (!ReadTag(tagOffset, &tag) || !HandleTag(tagOffset, tag)) return false;
  }
  if (inHeader_) return Fail(reader_.offset(), "the header is not ended by <EOH>");
  if (recordOpen_) return FailAtEnd(recordOffset_, "the last record is not ended by <EOR>");
  return true;
}

// Reads "<...>" from the "<" at the current offset; *tag gets the text between.
bool AdiParser::ReadTag(std::uint64_t tagOffset, std::string* tag) {
  reader_.Advance();
  for (;;) {
    const int c = reader_.Peek();
    if (c == Traits::eof()) return FailAtEnd(tagOffset, "a tag is not closed by \">\"");
    if (c == '<') return Fail(tagOffset, "a tag is not closed by \">\" before the next \"<\"");
    if (c == '\0') return Fail(reader_.offset(), kNulByte);
    reader_.Advance();
    if (c == '>') return true;
    if (tag->size() == kMaxTagLength) return Fail(tagOffset, "a tag is too long");
    tag->push_back(char(c));
  }
}

bool AdiParser::EndRecord(std::uint64_t tagOffset) {
  std::uint64_t offset = recordOpen_ ? recordOffset_ : tagOffset;
  std::string message;
  if (!visit_(current_, records_ + 1, &offset, &message)) return Fail(offset, std::move(message));
  ++records_;
  current_.fields.clear();
  recordOpen_ = false;
  return true;
}

bool AdiParser::HandleTag(std::uint64_t tagOffset, const std::string& tag) {
  const std::string upper = UpperAscii(tag);
  // An XML declaration or the ADX root element: the other form of ADIF.
  if (upper.compare(0, 1, "?") == 0 || upper == "ADX" || upper.compare(0, 4, "ADX ") == 0) {
    return Fail(tagOffset, "an ADX (XML) file; only the ADI form is read");
  }
  const std::size_t colon = tag.find(':');
  if (colon != std::string::npos) return HandleField(tagOffset, tag, colon);
  if (upper == "EOH") {
    if (!inHeader_ && records_ > 0) return Fail(tagOffset, "<EOH> after the first record");
    // Fields before it belonged to a header that had no text of its own.
    inHeader_ = false;
    recordOpen_ = false;
    current_ = AdifRecord();
    return true;
  }
  if (upper == "EOR") {
    if (inHeader_) return Fail(tagOffset, "<EOR> in the header, before <EOH>");
    return EndRecord(tagOffset);
  }
  return Fail(tagOffset, "malformed tag <" + tag + ">: a field needs a length");
}

bool AdiParser::HandleField(std::uint64_t tagOffset, const std::string& tag, std::size_t colon) {
  const std::string name = tag.substr(0, colon);
  const std::size_t typeColon = tag.find(':', colon + 1);
  const std::string length =
      tag.substr(colon + 1, typeColon == std::string::npos ? std::string::npos : typeColon - colon - 1);
  const std::string type = typeColon == std::string::npos ? "" : tag.substr(typeColon + 1);
  // The message is built only for a fault: this runs for every field of a log.
  const auto malformed = [&](const char* why) {
    return Fail(tagOffset, "malformed field <" + tag + ">: " + why);
  };
  if (name.empty() || !std::all_of(name.begin(), name.end(), IsNameChar)) {
    return malformed("bad field name");
  }
  if (length.empty() || !std::all_of(length.begin(), length.end(), IsAsciiDigit)) {
    return malformed("the length is not a number");
  }
  if (typeColon != std::string::npos &&
      (type.empty() || !std::all_of(type.begin(), type.end(), IsAsciiLetter))) {
    return malformed("bad data type");
  }
  std::uint64_t bytes = 0;
  for (char digit : length) {
    const std::uint64_t value = std::uint64_t(digit - '0');
    if (bytes > (UINT64_MAX - value) / 10) return malformed("the length is too large");
    bytes = bytes * 10 + value;
  }
  const std::string upperName = UpperAscii(name);
  if (!inHeader_ && !recordOpen_) {
    recordOffset_ = tagOffset;
    recordOpen_ = true;
    current_.fields.reserve(kept_.size());  // one allocation per record, not one per doubling
  }
  const bool keep = !inHeader_ && Keeps(upperName);
  const std::uint64_t valueOffset = reader_.offset();
  std::string value;
  ValueScan scan;
  const bool whole = reader_.Take(bytes, keep ? &value : nullptr, &scan);
  if (scan.nul() != ValueScan::kNone) return Fail(scan.nul(), kNulByte);
  if (!whole) {
    char message[160];
    std::snprintf(message, sizeof message, "the value of %.40s (%llu bytes) runs past the end of the file%s",
                  upperName.c_str(), static_cast<unsigned long long>(bytes),
                  scan.laterRecord() ? ", over the <EOR> of later records" : "");
    return scan.laterRecord() ? Fail(tagOffset, message) : FailAtEnd(tagOffset, message);
  }
  if (keep) current_.fields.push_back({upperName, std::move(value), valueOffset});
  return true;
}

}  // namespace

const std::string* AdifRecord::Find(const char* upperName) const {
  for (const AdifField& field : fields) {
    if (field.name == upperName) return &field.value;
  }
  return nullptr;
}

bool ReadAdif(std::istream& in, const std::vector<std::string>& keptFields, const AdifRecordVisitor& visit,
              AdifError* error) {
  return AdiParser(in, keptFields, visit).Run(error);
}

}  // namespace sptdc::host
