/*
 * Gives the operator's own locator to each QSO whose sent exchange is empty, and tells whether any
 * QSO already has a sent exchange.
 */
#include "host/logs/own_locator.h"

#include <algorithm>

namespace sptdc::host {

std::size_t FillSentExchange(std::vector<LogQso>* qsos, const std::string& locator) {
  std::size_t filled = 0;
  for (LogQso& qso : *qsos) {
    // A QSO that already has a sent exchange keeps it, so running this twice fills nothing the
    // second time.
    if (!qso.sentExchange().empty()) continue;
    qso.SetText(QsoText::kSentExchange, locator);
    ++filled;
  }
  return filled;
}

bool AnySentExchange(const std::vector<LogQso>& qsos) {
  return std::any_of(qsos.begin(), qsos.end(), [](const LogQso& qso) { return !qso.sentExchange().empty(); });
}

}  // namespace sptdc::host
