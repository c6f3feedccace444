/*
 * Implements a QSO's time conversions, its packed texts and the header lookup. A LogQso keeps its
 * eight texts end to end in one string, with ends_ marking where each stops. Text slices that
 * string, Texts unpacks every text, SetTexts repacks them, and SetText unpacks, changes one and
 * repacks all.
 */
#include "host/logs/contest_log.h"

#include <limits>
#include <stdexcept>

namespace sptdc::host {

std::int64_t QsoTime::Seconds() const {
  // Days since 1 January of year 1, times 86400, plus the second of the day: 2 January of year 1
  // at 00:00:10 gives 86410.
  return (DayNumber(date) - DayNumber(CivilDate{1, 1, 1})) * 86400 + second;
}

DateTime QsoTime::AsDateTime() const {
  switch (state) {
    case kValid:
      return DateTimeOf(date, second);
    case kUnreadable:
      return DateTime{0.0, DateTime::kInvalid};
    case kMissing:
      break;
  }
  return DateTime{0.0, DateTime::kNull};
}

std::string_view LogQso::Text(QsoText which) const {
  const std::size_t index = static_cast<std::size_t>(which);
  const std::size_t begin = index == 0 ? 0 : ends_[index - 1];
  return std::string_view(texts_).substr(begin, ends_[index] - begin);
}

QsoTexts LogQso::Texts() const {
  QsoTexts texts;
  for (std::size_t i = 0; i < kQsoTextCount; ++i) texts.texts[i] = Text(static_cast<QsoText>(i));
  return texts;
}

void LogQso::SetTexts(const QsoTexts& texts) {
  std::size_t size = 0;
  for (const std::string& text : texts.texts) size += text.size();
  // The offsets in ends_ are 32-bit, so the total must fit; the throw comes before any member
  // changes.
  if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("a QSO's texts are too long");
  std::string packed;
  packed.reserve(size);
  for (std::size_t i = 0; i < kQsoTextCount; ++i) {
    packed += texts.texts[i];
    ends_[i] = static_cast<std::uint32_t>(packed.size());
  }
  texts_ = std::move(packed);
}

void LogQso::SetText(QsoText which, std::string_view text) {
  QsoTexts texts = Texts();
  texts[which] = text;
  SetTexts(texts);
}

const std::string* ContestLog::HeaderValue(const char* tag) const {
  for (const HeaderTag& line : header) {
    if (line.tag == tag) return &line.value;
  }
  return nullptr;
}

}  // namespace sptdc::host
