#include "host/logs/normal_forms.h"

#include "geo/world_pos.h"
#include "host/logs/adif_frequency.h"
#include "util/ascii.h"

namespace sptdc::host {

std::string NormalCall(const std::string& text) { return UpperAscii(TrimBlanks(text)); }

std::string NormalBand(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  const std::string named = AdifBandNamed(trimmed);
  return named.empty() ? trimmed : named;
}

std::string NormalLocator(const std::string& text, bool* shortened) {
  *shortened = false;
  const std::string trimmed = TrimBlanks(text);
  // An 8-character locator reads as the subsquare it refines.
  const bool extended = trimmed.size() == 8 && IsAsciiDigit(trimmed[6]) && IsAsciiDigit(trimmed[7]);
  // The plug-in's own reading of a locator, which ignores letter case.
  CWorldPos locator;
  locator.Parse(extended ? trimmed.substr(0, 6) : trimmed);
  constexpr std::int8_t kSubsquare = 0;
  constexpr std::int8_t kSquare = 1;
  if (locator.m_level == kSubsquare) {
    *shortened = true;
    return UpperAscii(trimmed.substr(0, 4));
  }
  return locator.m_level == kSquare ? UpperAscii(trimmed) : trimmed;
}

int NormaliseQso(LogQso* qso) {
  qso->ownCall = NormalCall(qso->ownCall);
  qso->call = NormalCall(qso->call);
  qso->mode = NormalCall(qso->mode);
  qso->band = NormalBand(qso->band);
  qso->sentRst = TrimBlanks(qso->sentRst);
  qso->receivedRst = TrimBlanks(qso->receivedRst);
  int shortened = 0;
  for (std::string* exchange : {&qso->sentExchange, &qso->receivedExchange}) {
    bool cut = false;
    *exchange = NormalLocator(*exchange, &cut);
    shortened += cut ? 1 : 0;
  }
  return shortened;
}

}  // namespace sptdc::host
