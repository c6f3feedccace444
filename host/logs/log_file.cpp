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

const char kStandardInput[] = "-";

std::string Where(const AdifError& fault) {
  if (fault.record == 0) return "header, byte " + std::to_string(fault.offset);
  return "record " + std::to_string(fault.record) + ", byte " + std::to_string(fault.offset);
}

bool ReadAdifLog(std::istream& in, const std::string& name, ContestLog* log, std::string* error) {
  AdifError fault;
  std::vector<AdifRecord> records;
  const bool whole = ReadAdif(in, QsoAdifFieldNames(), &records, &fault);
  const std::string message = name + ": " + Where(fault) + ": " + fault.message;
  if (!whole && !fault.lastRecordCutShort) {
    *error = message;
    return false;
  }
  if (!whole) log->warnings.push_back(message + "; the record is left out");
  log->format = LogFormat::kAdif;
  log->qsos.reserve(records.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    log->qsos.push_back(QsoFromAdif(records[i], i + 1));
    for (const AdifField* field : FieldsRunningIntoATag(records[i])) {
      log->warnings.push_back(name + ": record " + std::to_string(i + 1) + ": the value of " + field->name +
                              " (\"" + field->value + "\") holds the start of the next tag: its length " +
                              std::to_string(field->value.size()) + " is too long");
    }
  }
  return true;
}

bool ReadCabrilloLog(const std::string& text, const std::string& name, ContestLog* log, std::string* error) {
  CabrilloError fault;
  if (ReadCabrillo(text, log, &fault)) return true;
  const std::string message = name + ": line " + std::to_string(fault.line) + ": " + fault.message;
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
  std::size_t shortened = 0;
  for (LogQso& qso : log->qsos) shortened += std::size_t(NormaliseQso(&qso));
  if (shortened > 0) {
    log->warnings.push_back(std::to_string(shortened) + (shortened == 1 ? " locator" : " locators") +
                            " of 6 or 8 characters passed as the 4-character square that the rules count");
  }
  log->ownCall = NormalCall(log->ownCall);
  const std::vector<std::size_t> undated = SortByTime(&log->qsos);
  if (!undated.empty()) {
    std::string numbers;
    for (std::size_t number : undated) numbers += (numbers.empty() ? "" : ", ") + std::to_string(number);
    log->warnings.push_back((undated.size() == 1 ? "record " : "records ") + numbers +
                            " without a readable QSO_DATE and TIME_ON: passed last, in log order");
  }
  if (log->ownCall.empty() && !log->qsos.empty()) log->ownCall = log->qsos.front().ownCall;
}

// Reads the log from a stream that can go back to its start.
bool ReadLogStream(std::istream& in, const std::string& name, ContestLog* log, std::string* error) {
  std::string head(kHeadBytes, '\0');
  in.read(&head[0], std::streamsize(head.size()));
  head.resize(std::size_t(in.gcount()));
  if (in.bad()) {
    *error = "cannot read " + name;
    return false;
  }
  in.clear();
  in.seekg(0);
  std::string lookalike;
  switch (DetectLogFormat(head, &lookalike)) {
    case LogFormat::kAdif:
      return ReadAdifLog(in, name, log, error);
    case LogFormat::kCabrillo: {
      std::ostringstream text;
      text << in.rdbuf();
      return ReadCabrilloLog(text.str(), name, log, error);
    }
    case LogFormat::kUnknown:
      break;
  }
  *error = name + ": neither an ADIF (ADI) nor a Cabrillo log";
  if (!lookalike.empty()) *error += "; this looks like " + lookalike;
  return false;
}

}  // namespace

bool ReadLogFile(const std::string& path, ContestLog* log, std::string* error) {
  *log = ContestLog();
  bool read = false;
  if (path == kStandardInput) {
    SetBinaryMode(stdin);
    std::ostringstream text;
    text << std::cin.rdbuf();
    std::istringstream in(text.str());
    read = ReadLogStream(in, "standard input", log, error);
  } else {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
      *error = "cannot read " + path + ": " + std::strerror(EISDIR);
      return false;
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      *error = "cannot open " + path + ": " + std::strerror(errno ? errno : ENOENT);
      return false;
    }
    read = ReadLogStream(in, path, log, error);
  }
  if (!read) return false;
  FinishLog(log);
  return true;
}

}  // namespace sptdc::host
