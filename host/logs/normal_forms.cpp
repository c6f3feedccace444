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
  const QsoTexts read = qso->Texts();
  QsoTexts texts = read;
  for (QsoText call : {QsoText::kOwnCall, QsoText::kCall, QsoText::kMode})
    texts[call] = NormalCall(texts[call]);
  texts[QsoText::kBand] = NormalBand(texts[QsoText::kBand]);
  for (QsoText rst : {QsoText::kSentRst, QsoText::kReceivedRst}) texts[rst] = TrimBlanks(texts[rst]);
  int shortened = 0;
  for (QsoText exchange : {QsoText::kSentExchange, QsoText::kReceivedExchange}) {
    bool cut = false;
    texts[exchange] = NormalLocator(texts[exchange], &cut);
    shortened += cut ? 1 : 0;
  }
  // Most logs are in normal form already: their QSOs keep their buffers.
  if (!(texts == read)) qso->SetTexts(texts);
  return shortened;
}

}  // namespace sptdc::host
