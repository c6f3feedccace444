/*
 * Builds made-up contest logs for the benchmarks and writes them as ADI files. The SyntheticLog
 * constructor derives every QSO from its number n: callsign, locator and time. The callsign and
 * locator texts are stored through Keep, so the QSOs point into strings the log owns. Adif() turns
 * the QSOs into ADIF text. SyntheticLogFile writes one file per QSO count into a temporary folder
 * and gives the same path back on later calls.
 */
#include "synthetic_log.h"

#include <cstdio>
#include <map>

#include "support/temp_dir.h"
#include "util/date_time.h"

namespace sptdc::bench {

namespace {

const char* const kPrefixes[] = {"DL", "K", "W", "G", "PA", "OK", "VE", "JA"};

// A valid locator for QSO number n: field and square from n, a subsquare
// for every fourth.
std::string Locator(int n) {
  std::string locator;
  locator += static_cast<char>('A' + (n * 7) % 18);
  locator += static_cast<char>('A' + (n * 5 + 3) % 18);
  locator += static_cast<char>('0' + (n * 3) % 10);
  locator += static_cast<char>('0' + (n / 10) % 10);
  if (n % 4 == 0) {
    locator += static_cast<char>('A' + (n * 11) % 24);
    locator += static_cast<char>('A' + (n * 13) % 24);
  }
  return locator;
}

// One ADIF field, "<NAME:length>value" and a space.
std::string AdifField(const char* name, const std::string& value) {
  // The length is the value's byte count, so CALL "DL24X" gives "<CALL:5>DL24X ".
  return "<" + std::string(name) + ":" + std::to_string(value.size()) + ">" + value + " ";
}

}  // namespace

SyntheticLog::SyntheticLog(int count, Mix mix, int first) {
  qsos_.reserve(static_cast<std::size_t>(count));
  for (int n = first; n < first + count; ++n) {
    testing::HostQso qso;
    int callNumber = n;
    // Every 50th QSO takes the callsign of the number 25 below it. For example, n=49 reuses
    // "DL24X", the call of n=24, and so becomes a dupe.
    if (mix == kWithDupesAndRejects && n % 50 == 49) callNumber = n - 25;
    qso.call = Keep(kPrefixes[callNumber % 8] + std::to_string(callNumber) + "X");
    qso.receivedExchange = Keep(Locator(n));
    // Every 100th QSO, at n%100 == 98, gets this fixed exchange in place of its locator.
    if (mix == kWithDupesAndRejects && n % 100 == 98) qso.receivedExchange = "JS21";
    qso.time = testing::Night(21, 0);
    // The date counts in days, so each QSO is 20 seconds after the one before. For example, n=3
    // adds 60 seconds.
    qso.time.date += n * 20.0 / 86400.0;
    qsos_.push_back(qso);
  }
}

std::string SyntheticLog::Adif() const {
  std::string adif = "Synthetic log\n<ADIF_VER:5>3.1.4 <EOH>\n";
  for (const testing::HostQso& qso : qsos_) {
    DateTime time;
    time.days = qso.time.date;
    char megahertz[32];
    // The frequency is written in megahertz with six decimals, so 1830000 Hz gives "1.830000".
    std::snprintf(megahertz, sizeof megahertz, "%u.%06u", qso.frequencyHz / 1000000u,
                  qso.frequencyHz % 1000000u);
    adif += AdifField("CALL", qso.call) + AdifField("QSO_DATE", time.Format("%Y%m%d")) +
            AdifField("TIME_ON", time.Format("%H%M%S")) + AdifField("BAND", qso.band) +
            AdifField("FREQ", megahertz) + AdifField("MODE", qso.mode) + AdifField("RST_SENT", qso.sentRst) +
            AdifField("RST_RCVD", qso.receivedRst) + AdifField("STX_STRING", qso.sentExchange) +
            AdifField("SRX_STRING", qso.receivedExchange) + AdifField("STATION_CALLSIGN", qso.myCall) +
            "<EOR>\n";
  }
  return adif;
}

// A deque keeps its strings in place when it grows, so the c_str pointers handed to earlier QSOs
// stay valid.
const char* SyntheticLog::Keep(std::string text) {
  texts_.push_back(std::move(text));
  return texts_.back().c_str();
}

namespace {

// The generated logs, written once each into a folder of their own.
struct LogFiles {
  testing::TempDir dir;
  std::map<int, std::string> paths;
};

}  // namespace

const std::string& SyntheticLogFile(int count) {
  static LogFiles files;
  // operator[] inserts an empty path for a new count, and an empty path marks a file not yet
  // written. Map nodes do not move, so the returned reference lasts.
  std::string& path = files.paths[count];
  if (path.empty()) {
    path = (files.dir.path() / ("log" + std::to_string(count) + ".adi")).string();
    testing::WriteFile(path, SyntheticLog(count, SyntheticLog::kWithDupesAndRejects).Adif());
  }
  return path;
}

}  // namespace sptdc::bench
