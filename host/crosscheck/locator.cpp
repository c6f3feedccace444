#include "host/crosscheck/locator.h"

#include "geo/world_pos.h"
#include "util/ascii.h"

namespace sptdc::host::crosscheck {

std::string NormalLocator(const std::string& exchange) {
  std::string locator = UpperAscii(exchange);
  if (locator.size() == 6) {
    CWorldPos pos;
    pos.Parse(locator);
    if (pos.m_level == 0) locator.resize(4);
  }
  return locator;
}

bool IsAcceptedLocator(const std::string& text) {
  // The same test as the plug-in's IsValidExchange for the one exchange.
  if (text.size() != 4) return false;
  CWorldPos pos;
  pos.Parse(text);
  return pos.IsValid();
}

}  // namespace sptdc::host::crosscheck
