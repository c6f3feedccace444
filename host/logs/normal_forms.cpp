#include "host/logs/normal_forms.h"

#include "host/logs/adif_frequency.h"
#include "util/ascii.h"

namespace sptdc::host {

std::string NormalCall(const std::string& text) { return UpperAscii(TrimBlanks(text)); }

std::string NormalBand(const std::string& text) {
  const std::string trimmed = TrimBlanks(text);
  const std::string named = AdifBandNamed(trimmed);
  return named.empty() ? trimmed : named;
}

void NormaliseQso(LogQso* qso) {
  qso->ownCall = NormalCall(qso->ownCall);
  qso->call = NormalCall(qso->call);
  qso->mode = NormalCall(qso->mode);
  qso->band = NormalBand(qso->band);
  for (std::string* text : {&qso->sentRst, &qso->receivedRst, &qso->sentExchange, &qso->receivedExchange}) {
    *text = TrimBlanks(*text);
  }
}

}  // namespace sptdc::host
