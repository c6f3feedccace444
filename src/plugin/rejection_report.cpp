#include "plugin/rejection_report.h"

#include "util/ascii.h"
#include "util/format.h"

namespace sptdc {

namespace {

// What stands between a line's fields and its message: more than the two
// spaces between the fields, so that the message is found again.
const char kMessageSeparator[] = "   ";

}  // namespace

const char kRejectionReportHeader[] = "Stew Perry Topband Distance Challenge TEST UBN file \r\n";

std::string RejectionReportName(const DateTime& runTime) {
  return Format("StatsSPTDC_%s.txt", runTime.Format("%d_%m_%Y").c_str());
}

std::string RejectionLine(const QsoInput& qso, const std::string& time, const char* message) {
  return Format("QSO:  %u  %s  %s  %s  %s  %s  %s  %s  %s%s%s\r\n",
                static_cast<unsigned>(qso.frequencyHz / 1000u), LineField(qso.mode).c_str(), time.c_str(),
                LineField(qso.myCall).c_str(), LineField(qso.sentRst).c_str(),
                LineField(qso.sentExchange).c_str(), LineField(qso.call).c_str(),
                LineField(qso.receivedRst).c_str(), LineField(qso.receivedExchange).c_str(),
                kMessageSeparator, message);
}

std::string RejectionMessage(const std::string& line) {
  std::string text = line;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  const std::size_t start = text.rfind(kMessageSeparator);
  return start == std::string::npos ? text : text.substr(start + sizeof kMessageSeparator - 1);
}

}  // namespace sptdc
