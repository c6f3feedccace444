/*
 * Reads a log from a file or from a stream that cannot seek, such as a pipe or standard input,
 * into a ContestLog. The first 64 KiB are read once to tell ADIF from Cabrillo. A streambuf then
 * hands that head back, followed by the rest of the stream, so the chosen reader sees the log from
 * its first byte. ADIF is read record by record, keeping only typed QSOs, while Cabrillo is
 * gathered into one string and parsed whole. Either reader refuses a damaged log, except that a
 * last record or line cut short by the end of the file is dropped with a warning. Only after a
 * successful read does FinishLog normalise the QSOs, sort them by time and fill in the own call.
 */
#include "host/logs/log_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "host/logs/adif_log.h"
#include "host/logs/adif_reader.h"
#include "host/logs/cabrillo_reader.h"
#include "host/logs/log_format.h"
#include "host/logs/normal_forms.h"
#include "host/logs/time_order.h"
#include "host/platform/platform.h"

namespace sptdc::host {

namespace {

// Enough of a log's beginning to tell its format.
constexpr std::size_t kHeadBytes = 64 * 1024;

// A path equal to this reads standard input instead of opening a file.
const char kStandardInput[] = "-";

// Record 0 stands for the ADIF header. For example, record 3 at byte 120 gives "record 3, byte
// 120".
std::string Where(const AdifError& fault) {
  if (fault.record == 0) return "header, byte " + std::to_string(fault.offset);
  return "record " + std::to_string(fault.record) + ", byte " + std::to_string(fault.offset);
}

// The visitor returns false to stop ReadAdif. A refused log ends with no QSOs kept and *error set.
bool ReadAdifLog(std::istream& in, const std::string& name, ContestLog* log, std::string* error) {
  // Each record becomes a QSO as it is read: only the typed QSOs are held.
  const auto visit = [log, &name](const AdifRecord& read, std::uint64_t number, std::uint64_t* offset,
                                  std::string* message) {
    // A field whose length runs into the next tag is cut there, and the field it swallowed is
    // lost. When nothing is cut, the record read is used as it stands.
    AdifRecord cut;
    const std::vector<std::string> cutFields = CutValuesAtATag(read, &cut);
    const AdifRecord& record = cutFields.empty() ? read : cut;
    for (const std::string& field : cutFields) {
      log->warnings.push_back(
          name + ": record " + std::to_string(number) + ": the value of " + field +
          " holds the start of the next tag: its length is too long; it is read up to that "
          "tag, and the field it took in is lost");
    }
    // A record holding a control byte stops the whole read before it becomes a QSO, so no such
    // text reaches the plug-in.
    if (FindControlByte(record, offset, message)) return false;
    // The record's number in the log becomes the QSO's number, which the warnings later name.
    log->qsos.push_back(QsoFromAdif(record, std::size_t(number)));
    return true;
  };
  AdifError fault;
  // On false, fault says where the read stopped and whether only the last record was cut short.
  const bool whole = ReadAdif(in, QsoAdifFieldNames(), visit, &fault);
  // The message is only used when the read was not whole.
  const std::string message = name + ": " + Where(fault) + ": " + fault.message;
  // QSOs already visited before the fault are cleared, so a refused log holds none of them.
  if (!whole && !fault.lastRecordCutShort) {
    log->qsos.clear();
    *error = message;
    return false;
  }
  // A last record cut short is dropped, but the QSOs before it stay.
  if (!whole) log->warnings.push_back(message + "; the record is left out");
  log->format = LogFormat::kAdif;
  return true;
}

bool ReadCabrilloLog(const std::string& text, const std::string& name, ContestLog* log, std::string* error) {
  CabrilloError fault;
  // ReadCabrillo fills log itself. On success there is nothing to add.
  if (ReadCabrillo(text, log, &fault)) return true;
  const std::string message = name + ": line " + std::to_string(fault.line) + ": " + fault.message;
  // Only a last line cut short by the end of the file lets the log pass.
  if (!fault.lastLineCutShort) {
    *error = message;
    return false;
  }
  log->warnings.push_back(message + "; the end of the file cut it short, and it is left out");
  return true;
}

// Normal forms (with a warning for the locators cut to their square) and
// time order, and the own call where the header gave none.
void FinishLog(ContestLog* log) {
  // NormaliseQso returns 0, 1 or 2 per QSO. For example, one QSO with both exchanges of 6
  // characters adds 2.
  std::size_t shortened = 0;
  for (LogQso& qso : log->qsos) shortened += std::size_t(NormaliseQso(&qso));
  if (shortened > 0) {
    log->warnings.push_back(std::to_string(shortened) + (shortened == 1 ? " locator" : " locators") +
                            " of 6 or 8 characters passed as the 4-character square that the rules count");
  }
  // The header's own call gets the same normal form as the QSOs' calls.
  log->ownCall = NormalCall(log->ownCall);
  // The QSOs without a usable date and time come back as record numbers. For example, {4, 9} gives
  // "records 4, 9".
  const std::vector<std::size_t> undated = SortByTime(&log->qsos);
  if (!undated.empty()) {
    std::string numbers;
    for (std::size_t number : undated) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
    log->warnings.push_back((undated.size() == 1 ? "record " : "records ") + numbers +
                            " without a readable QSO_DATE and TIME_ON: passed last, in log order");
  }
  // After the sort, the front QSO is the earliest dated one, and its own call is already in normal
  // form.
  if (log->ownCall.empty() && !log->qsos.empty()) log->ownCall = log->qsos.front().ownCall();
}

// The head already read, then the rest of the stream: the log's bytes from
// its start without going back, which a pipe cannot do.
class HeadThenRest : public std::streambuf {
 public:
  // The get area starts over head_'s own bytes. An empty head gives an empty range, so the first
  // read goes straight to underflow.
  HeadThenRest(std::string head, std::streambuf* rest) : head_(std::move(head)), rest_(rest) {
    setg(&head_[0], &head_[0], &head_[0] + head_.size());
  }

 protected:
  // Called once the head is used up. It refills from rest_ in pieces of up to kHeadBytes, and the
  // head is not read again.
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    const std::streamsize got = rest_->sgetn(piece_, sizeof piece_);
    // The end of rest_, or a failure to read from it, ends the combined stream.
    if (got <= 0) return traits_type::eof();
    setg(piece_, piece_, piece_ + got);
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::string head_;
  std::streambuf* rest_;
  // This buffer lives inside the object, so the HeadThenRest made in ReadLogStream takes 64 KiB of
  // the stack.
  char piece_[kHeadBytes];
};

}  // namespace

// Reads the whole log, so the format is told from content, not from the file's name.
bool ReadLogStream(std::istream& in, const std::string& name, ContestLog* log, std::string* error) {
  *log = ContestLog();
  // A stream shorter than kHeadBytes leaves a shorter head, sized from gcount. Reaching the end
  // early is not an error here, only bad() is.
  std::string head(kHeadBytes, '\0');
  in.read(&head[0], std::streamsize(head.size()));
  head.resize(std::size_t(in.gcount()));
  if (in.bad()) {
    *error = "cannot read " + name;
    return false;
  }
  std::string lookalike;
  // The head is only inspected here. It is moved into the streambuf on the next line, so the log's
  // first bytes are not read twice from the source.
  const LogFormat format = DetectLogFormat(head, &lookalike);
  // Reads through bytes pull from in's buffer directly, after the head.
  HeadThenRest whole(std::move(head), in.rdbuf());
  std::istream bytes(&whole);
  bool read = false;
  switch (format) {
    case LogFormat::kAdif:
      read = ReadAdifLog(bytes, name, log, error);
      break;
    case LogFormat::kCabrillo: {
      std::ostringstream text;
      // Copies everything left, head and rest alike, into one string for the Cabrillo reader.
      text << &whole;
      read = ReadCabrilloLog(text.str(), name, log, error);
      break;
    }
    // An unknown format returns before FinishLog, with a hint when DetectLogFormat found a
    // likeness.
    case LogFormat::kUnknown:
      *error = name + ": neither an ADIF (ADI) nor a Cabrillo log";
      if (!lookalike.empty()) *error += "; this looks like " + lookalike;
      return false;
  }
  // FinishLog runs only on a log that was read.
  if (!read) return false;
  FinishLog(log);
  return true;
}

bool ReadLogFile(const std::string& path, ContestLog* log, std::string* error) {
  *log = ContestLog();
  if (path == kStandardInput) {
    // Standard input is set to binary so its bytes arrive as unchanged as those of a file opened
    // with std::ios::binary.
    SetBinaryMode(stdin);
    return ReadLogStream(std::cin, "standard input", log, error);
  }
  std::error_code ignored;
  // A directory is caught here and reported with the text for EISDIR, rather than left to the open
  // or to a later read.
  if (std::filesystem::is_directory(path, ignored)) {
    *error = "cannot read " + path + ": " + std::strerror(EISDIR);
    return false;
  }
  // errno is cleared so that a stale value is not reported. If the failed open leaves it at 0, the
  // text for ENOENT stands in.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot open " + path + ": " + std::strerror(errno ? errno : ENOENT);
    return false;
  }
  return ReadLogStream(in, path, log, error);
}

}  // namespace sptdc::host
