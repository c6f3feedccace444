/*
 * Tests ReadLogStream, which tells a log's format from the head of a stream, then reads the whole
 * stream into a ContestLog and prefixes any error with the given name. PipeStream serves bytes
 * seven at a time and refuses every seek, so reading must work without going back to the start.
 * AdifRecords builds ADIF logs long enough to reach beyond that head.
 */
#include "host/logs/log_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <streambuf>
#include <string>

namespace sptdc::host {

namespace {

// A pipe's stream: bytes in small pieces, and no way back to the start.
class PipeStream : public std::streambuf {
 public:
  explicit PipeStream(std::string bytes) : bytes_(std::move(bytes)) {}

 protected:
  int_type underflow() override {
    if (at_ == bytes_.size()) return traits_type::eof();
    // Pieces of at most 7 bytes make every read cross many buffer refills.
    const std::size_t piece = std::min<std::size_t>(7, bytes_.size() - at_);
    setg(&bytes_[at_], &bytes_[at_], &bytes_[at_] + piece);
    at_ += piece;
    return traits_type::to_int_type(*gptr());
  }
  // Every seek fails with -1, as on a pipe.
  pos_type seekoff(off_type, std::ios::seekdir, std::ios::openmode) override { return pos_type(-1); }
  pos_type seekpos(pos_type, std::ios::openmode) override { return pos_type(-1); }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
};

std::string AdifRecords(int count) {
  // After the 18-byte header, each record is 54 bytes. Calls run upward from K1000 and keep the
  // five characters <CALL:5> asks for while count is at most 9000.
  std::string text = "exported log<EOH>\n";
  for (int i = 0; i < count; ++i) {
    text += "<CALL:5>K" + std::to_string(1000 + i) + "<QSO_DATE:8>20241228<TIME_ON:4>2130<EOR>\n";
  }
  return text;
}

TEST(LogFileTest, ALogThatCannotSeekIsReadWhole) {
  // Small, and larger than the head that tells the format.
  for (int count : {3, 2000}) {
    SCOPED_TRACE(count);
    PipeStream pipe(AdifRecords(count));
    std::istream in(&pipe);
    ContestLog log;
    std::string error;
    ASSERT_TRUE(ReadLogStream(in, "pipe", &log, &error)) << error;
    ASSERT_EQ(log.qsos.size(), std::size_t(count));
    EXPECT_EQ(log.qsos.back().call(), "K" + std::to_string(1000 + count - 1));
  }
  PipeStream pipe("START-OF-LOG: 3.0\nCALLSIGN: K1ZZT\nQSO: 1830 CW 2024-12-28 2130 K1ZZT FN42 W1AW FN31\n");
  std::istream in(&pipe);
  ContestLog log;
  std::string error;
  ASSERT_TRUE(ReadLogStream(in, "pipe", &log, &error)) << error;
  ASSERT_EQ(log.qsos.size(), 1u);
  EXPECT_EQ(log.ownCall, "K1ZZT");
}

TEST(LogFileTest, AFaultBeyondTheHeadIsNamedAtItsByte) {
  const std::string good = AdifRecords(2000);
  PipeStream pipe(good + "<CALL:x>K1AB<EOR>\n");
  std::istream in(&pipe);
  ContestLog log;
  std::string error;
  ASSERT_FALSE(ReadLogStream(in, "pipe", &log, &error));
  // The bad tag opens record 2001 at the first byte after the good records, so offsets count on
  // past the head into the rest of the stream.
  EXPECT_NE(error.find("record 2001, byte " + std::to_string(good.size())), std::string::npos) << error;
}

// What would break or forge a line of the plug-in's files refuses the log
// before any QSO reaches it, named by record and byte; a field the host does
// not read may hold line ends.
TEST(LogFileTest, ControlBytesInTheFieldsTheHostReadsRefuseTheLog) {
  // This record's NOTES holds a CR and an LF and is still accepted, because the host does not read
  // NOTES. first is 32 bytes long.
  const std::string first = "<CALL:4>K1AB<NOTES:5>a\r\nb.<EOR>\n";
  const struct {
    std::string record;
    std::size_t byte;  // in the record
    const char* message;
  } cases[] = {
      {"<CALL:52>W1AW\r\nQSO: 1830 CW 2024-12-28 2130 K1ZZT FN42 ZL1ABC<EOR>", 13,
       "the value of CALL holds the control byte 0x0D"},
      {"<STATION_CALLSIGN:27>K1ZZT\r\nCLAIMED-SCORE: 99999<EOR>", 26,
       "the value of STATION_CALLSIGN holds the control byte 0x0D"},
      {"<CALL:8>W1\x1B]0;x\x07<EOR>", 10, "the value of CALL holds the control byte 0x1B"},
      {"<MODE:3>CW\x7F<EOR>", 10, "the value of MODE holds the control byte 0x7F"},
      {"<GRIDSQUARE:6>FN\t42 <EOR>", 16, "the value of GRIDSQUARE holds the control byte 0x09"},
      {"<CALL:6> W1AW\n<EOR>", 13, "the value of CALL holds the control byte 0x0A"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    std::istringstream in(first + c.record);
    ContestLog log;
    std::string error;
    ASSERT_FALSE(ReadLogStream(in, "log", &log, &error));
    // The byte is the control byte itself, counted from the start of the file: for CALL:52 the CR
    // is byte 13 of its record, so byte 45 of the file.
    EXPECT_EQ(error, "log: record 2, byte " + std::to_string(first.size() + c.byte) + ": " + c.message);
    EXPECT_TRUE(log.qsos.empty());
  }
}

}  // namespace

}  // namespace sptdc::host
