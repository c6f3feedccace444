/*
 * Tests ReadAdif, the streaming ADIF reader. It ends an optional header at <EOH>, splits records
 * at <EOR>, reads values by their byte length, and keeps only the field names asked for. It calls
 * back once per record, numbering records from 1. Parse runs ReadAll over a string and gathers the
 * outcome. The fault table checks the record number, byte offset and message of each error, and
 * whether only the last record was cut short. LongFieldStream feeds a value of several gigabytes
 * to prove that offsets past 32 bits stay right.
 */
#include "host/logs/adif_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

namespace sptdc::host {

namespace {

// Only these names are kept; others, such as RST_SENT, are dropped. Names match without regard to
// case, so call and GridSquare are found under CALL and GRIDSQUARE.
const std::vector<std::string> kKept = {"CALL", "GRIDSQUARE", "COMMENT"};

// One read's outcome: ok is ReadAdif's result, and records are those handed over before it
// stopped.
struct Parsed {
  bool ok = false;
  std::vector<AdifRecord> records;
  AdifError error;
};

// Every record the reader hands over, in order.
bool ReadAll(std::istream& in, std::vector<AdifRecord>* records, AdifError* error) {
  return ReadAdif(
      in, kKept,
      [records](const AdifRecord& record, std::uint64_t number, std::uint64_t*, std::string*) {
        EXPECT_EQ(number, records->size() + 1);
        records->push_back(record);
        return true;
      },
      error);
}

Parsed Parse(const std::string& text) {
  std::istringstream in(text);
  Parsed parsed;
  parsed.ok = ReadAll(in, &parsed.records, &parsed.error);
  return parsed;
}

TEST(AdifReaderTest, ReadsHeaderAndRecordsByByteLength) {
  const std::string header = "Log of K1ZZT, any header text\n<ADIF_VER:5>3.1.4 <CALL:4>HDR1 <eoh>\n";
  // Lengths count bytes, so a value may hold "<", ">" and line ends: "N2<\n>X" is six bytes. The
  // optional type in <GridSquare:4:S> is accepted, and blanks after a value are not part of it.
  // The header's own CALL of HDR1 never becomes a record.
  const std::string records =
      "<call:4>K1AB<GridSquare:4:S>FN42 <RST_SENT:3>599 <EOR>\n"
      "<CALL:6>N2<\n>X <COMMENT:11>two\r\nlines<  between <Eor>\n";
  const Parsed parsed = Parse(header + records);
  ASSERT_TRUE(parsed.ok) << parsed.error.message;
  ASSERT_EQ(parsed.records.size(), 2u);

  const AdifRecord& first = parsed.records[0];
  ASSERT_NE(first.Find("CALL"), nullptr);
  EXPECT_EQ(*first.Find("CALL"), "K1AB");
  ASSERT_NE(first.Find("GRIDSQUARE"), nullptr);
  EXPECT_EQ(*first.Find("GRIDSQUARE"), "FN42");
  EXPECT_EQ(first.Find("RST_SENT"), nullptr) << "fields not asked for are not kept";

  const AdifRecord& second = parsed.records[1];
  EXPECT_EQ(*second.Find("CALL"), "N2<\n>X");
  EXPECT_EQ(*second.Find("COMMENT"), "two\r\nlines<");
}

TEST(AdifReaderTest, NoHeaderWhenTheFileStartsWithATag) {
  const Parsed parsed = Parse("<CALL:4>K1AB<EOR><CALL:4>K2AB<EOR>");
  ASSERT_TRUE(parsed.ok) << parsed.error.message;
  ASSERT_EQ(parsed.records.size(), 2u);
  EXPECT_EQ(*parsed.records[1].Find("CALL"), "K2AB");
}

TEST(AdifReaderTest, AnEohBeforeTheFirstRecordEndsAHeaderWithoutText) {
  // The header here starts with a tag, yet its <EOH> still marks it as a header, so HDR1 is not
  // handed over as a record.
  const Parsed parsed = Parse("<ADIF_VER:5>3.1.4<CALL:4>HDR1<EOH>\n<CALL:4>K1AB<EOR>\n");
  ASSERT_TRUE(parsed.ok) << parsed.error.message;
  ASSERT_EQ(parsed.records.size(), 1u);
  EXPECT_EQ(*parsed.records[0].Find("CALL"), "K1AB");
}

TEST(AdifReaderTest, ByteOrderMarkEmptyFileAndEmptyRecords) {
  Parsed parsed = Parse("\xEF\xBB\xBF<CALL:4>K1AB<EOR>");
  ASSERT_TRUE(parsed.ok) << parsed.error.message;
  ASSERT_EQ(parsed.records.size(), 1u);

  parsed = Parse("");
  ASSERT_TRUE(parsed.ok);
  EXPECT_TRUE(parsed.records.empty());

  // A record with no fields and one with a zero-length value are both handed over; the empty value
  // is found as an empty string, not as null.
  parsed = Parse("header<EOH>\n<EOR>\n<CALL:0><EOR>");
  ASSERT_TRUE(parsed.ok) << parsed.error.message;
  ASSERT_EQ(parsed.records.size(), 2u);
  EXPECT_TRUE(parsed.records[0].fields.empty());
  ASSERT_NE(parsed.records[1].Find("CALL"), nullptr);
  EXPECT_EQ(*parsed.records[1].Find("CALL"), "");
}

TEST(AdifReaderTest, TheFirstOfTwoFieldsOfOneNameCounts) {
  const Parsed parsed = Parse("<CALL:4>K1AB<call:4>K2AB<EOR>");
  ASSERT_TRUE(parsed.ok);
  // Names that differ only in case are the same field, and a later duplicate does not replace the
  // first value.
  EXPECT_EQ(*parsed.records[0].Find("CALL"), "K1AB");
}

// record is the number the error names, 0 for the header; offset is the byte at which the fault is
// reported.
struct FaultCase {
  std::string text;
  std::uint64_t record;
  std::uint64_t offset;
  const char* message;    // a part of the message
  bool cutShort = false;  // only the end of the file is wrong: the last record alone is lost
};

// The records before a fault have been handed over; the caller drops them
// unless only the last record was cut short.
TEST(AdifReaderTest, FaultsNameRecordAndOffset) {
  // Most faults are reported at the "<" of the tag that opens the bad field, offset 17 for the
  // second record here, not where the bad byte lies; NUL bytes are reported at their own offset.
  // <CALL:10> over "K2AB<EOR>" still counts as cut short, but <CALL:20>, which also takes in a
  // following <CALL:4>, does not.
  const FaultCase cases[] = {
      {"<CALL:4>K1AB<EOR><CALL:x>K2AB<EOR>", 2, 17, "the length is not a number"},
      {"<CALL:4>K1AB<EOR><CALL>K2AB<EOR>", 2, 17, "a field needs a length"},
      {"<CALL:4>K1AB<EOR><CALL:-4>K2AB<EOR>", 2, 17, "the length is not a number"},
      {"<CALL:4:>K1AB<EOR>", 1, 0, "bad data type"},
      {"<CALL:4:S1>K1AB<EOR>", 1, 0, "bad data type"},
      {"<:4>K1AB<EOR>", 1, 0, "bad field name"},
      {"<MY CALL:4>K1AB<EOR>", 1, 0, "bad field name"},
      {"<CALL:4>K1AB<EOR><CALL:99999999999999999999>K", 2, 17, "the length is too large"},
      // A length that runs over a later record's <EOR> swallowed it: damage.
      {"<CALL:4>K1AB<EOR><CALL:10>K2AB<EOR>", 2, 17, "runs past the end of the file", true},
      {"<CALL:4>K1AB<EOR><CALL:20>K2AB<EOR><CALL:4>", 2, 17, "runs past the end of the file, over the <EOR>"},
      {"<CALL:4>K1AB<EOR><CALL:9999999>K2AB<eor>\n<CALL:4>K3AB<EOR>", 2, 17,
       "over the <EOR> of later records"},
      {"<CALL:4>K1AB<EOR><CALL:40>K2AB<EO<eOr>\n<CALL:4>K3AB<EOR>", 2, 17, "over the <EOR> of later records"},
      {"<CALL:4>K1AB<EOR><CALL:10>K2AB<EO", 2, 17, "runs past the end of the file", true},
      {"<CALL:4>K1AB<EOR><CALL:4>K2A", 2, 17, "runs past the end of the file", true},
      {"<CALL:4>K1AB<EOR><CALL:4", 2, 17, "not closed", true},
      {"<CALL:4>K1AB<EOR><CALL:4<EOR>", 2, 17, "before the next"},
      {"<CALL:4>K1AB<EOR><CALL:4>K2AB", 2, 17, "not ended by <EOR>", true},
      {"Header text <ADIF_VER:5>3.1.4\n", 0, 30, "not ended by <EOH>"},
      {"Header text <CALL:4>K1AB<EOR>", 0, 24, "<EOR> in the header"},
      {"<CALL:4>K1AB<EOR><EOH>", 2, 17, "<EOH> after the first record"},
      {"<?xml version=\"1.0\"?>\n<ADX><RECORDS/></ADX>", 1, 0, "ADX (XML)"},
      {"\n<?xml version=\"1.0\"?>\n<ADX>", 0, 1, "ADX (XML)"},
      {"<adx>", 1, 0, "ADX (XML)"},
      {"\xEF\xBB<CALL:4>K1AB<EOR>", 1, 0, "byte order mark"},
      // A NUL byte is refused wherever it stands, at its own offset.
      {std::string("<CALL:4>K1AB<EOR><CALL:8>W1AW\0ZZZ<EOR>", 38), 2, 29, "a NUL byte"},
      {std::string("<CALL:4>K1AB<NOTES:3>a\0b<EOR>", 30), 1, 22, "a NUL byte"},
      {std::string("<CALL:4>K1AB<EOR>\0", 18), 2, 17, "a NUL byte"},
      {std::string("<CALL:4>K1AB<EOR><CA\0LL:4>K2AB<EOR>", 36), 2, 20, "a NUL byte"},
      {std::string("head\0er<EOH>", 12), 0, 4, "a NUL byte"},
      {std::string("<CALL:4>K1AB<EOR><CALL:9>W1AW\0", 31), 2, 29, "a NUL byte"},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.text);
    const Parsed parsed = Parse(c.text);
    ASSERT_FALSE(parsed.ok);
    EXPECT_EQ(parsed.error.lastRecordCutShort, c.cutShort);
    // Records before the faulty one were handed over, so their count is record minus 1, or none
    // for a fault in the header.
    EXPECT_EQ(parsed.records.size(), c.record > 0 ? c.record - 1 : 0);
    EXPECT_EQ(parsed.error.record, c.record);
    EXPECT_EQ(parsed.error.offset, c.offset);
    EXPECT_NE(parsed.error.message.find(c.message), std::string::npos) << parsed.error.message;
  }
}

TEST(AdifReaderTest, ATagOfGarbageIsCutShort) {
  // A tag of 100000 bytes is refused at its start as too long, rather than being collected whole.
  const Parsed parsed = Parse("<CALL:4>K1AB<EOR><" + std::string(100000, 'x') + ">");
  ASSERT_FALSE(parsed.ok);
  EXPECT_EQ(parsed.error.offset, 17u);
  EXPECT_NE(parsed.error.message.find("too long"), std::string::npos);
}

// A stream of a record, then one field whose value of several gigabytes is
// never held in memory, then a broken tag. The long value is served from one
// chunk of "x" bytes, which the reader looks through for NUL bytes.
class LongFieldStream : public std::streambuf {
 public:
  // The head is served from its own buffer first; each later underflow moves on to the filler and
  // then to the tail.
  LongFieldStream(std::string head, std::uint64_t fillerBytes, std::string tail)
      : head_(std::move(head)), filler_(fillerBytes), tail_(std::move(tail)) {
    setg(&head_[0], &head_[0], &head_[0] + head_.size());
  }

 protected:
  // stage_ 0 means the head is used up, 1 that filler chunks are being served, and 2 that the tail
  // has been served; past the tail is end of file.
  int_type underflow() override {
    if (stage_ == 0) {
      stage_ = 1;
      return NextFillerChunk();
    }
    if (stage_ == 1 && filler_ > 0) return NextFillerChunk();
    if (stage_ == 1) {
      stage_ = 2;
      setg(&tail_[0], &tail_[0], &tail_[0] + tail_.size());
      return traits_type::to_int_type(tail_[0]);
    }
    return traits_type::eof();
  }

  // Bulk reads are refilled through underflow, so a read larger than one chunk still gets all its
  // bytes. Each step is at most one 1 MiB chunk, which fits the int that gbump takes.
  std::streamsize xsgetn(char* out, std::streamsize count) override {
    std::streamsize done = 0;
    while (done < count) {
      if (gptr() == egptr() && underflow() == traits_type::eof()) break;
      const std::streamsize step = std::min<std::streamsize>(count - done, egptr() - gptr());
      std::memcpy(out + done, gptr(), std::size_t(step));
      gbump(int(step));
      done += step;
    }
    return done;
  }

 private:
  int_type NextFillerChunk() {
    // Each chunk shows at most 1 MiB of 'x' bytes, and the count left in filler_ drops by what it
    // shows.
    const std::uint64_t size = std::min<std::uint64_t>(filler_, sizeof chunk_);
    filler_ -= size;
    std::memset(chunk_, 'x', sizeof chunk_);
    setg(chunk_, chunk_, chunk_ + size);
    return traits_type::to_int_type(chunk_[0]);
  }

  std::string head_;
  std::uint64_t filler_;
  std::string tail_;
  int stage_ = 0;
  // A single 1 MiB buffer is reused for the whole filler, so gigabytes are served without being
  // held.
  char chunk_[1 << 20];
};

TEST(AdifReaderTest, FilesBeyondFourGigabytesKeepTheirOffsets) {
  // 9 << 29 is 4831838208 bytes, more than 2^32, so an offset kept in 32 bits would wrap.
  const std::uint64_t filler = (std::uint64_t(9) << 29);  // 4.5 GiB
  const std::string head = "<CALL:4>K1AB<EOR><CALL:4>K2AB<NOTES:" + std::to_string(filler) + ">";
  // Made on the heap because the stream's 1 MiB buffer is too large for the stack.
  auto buffer = std::make_unique<LongFieldStream>(head, filler, "<EOR><CALL:4>K3AB<BAD><EOR>");
  std::istream in(buffer.get());
  std::vector<AdifRecord> records;
  AdifError error;
  ASSERT_FALSE(ReadAll(in, &records, &error));
  EXPECT_EQ(error.record, 3u);
  // <BAD> lies 17 bytes into the tail, after "<EOR>" (5 bytes) and "<CALL:4>K3AB" (12 bytes), in
  // record 3.
  EXPECT_EQ(error.offset, head.size() + filler + 17);
  EXPECT_NE(error.message.find("<BAD>"), std::string::npos) << error.message;
}

}  // namespace

}  // namespace sptdc::host
