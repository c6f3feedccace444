#include "host/output/printable.h"

#include <cstdio>

#include "host/platform/platform.h"

namespace sptdc::host {

namespace {

bool IsContinuation(unsigned char u) { return (u & 0xC0) == 0x80; }

// Characters that change how the text around them shows: the C1 controls,
// zero-width and direction marks, line and paragraph separators, direction
// embeddings and isolates, the byte order mark.
bool IsHidden(unsigned long code) {
  return code <= 0x9F || (code >= 0x200B && code <= 0x200F) || (code >= 0x2028 && code <= 0x202E) ||
         (code >= 0x2060 && code <= 0x206F) || code == 0xFEFF;
}

// The length (2 to 4) of the valid UTF-8 sequence of a printable character
// beyond ASCII at text[at], or 0: overlong forms, surrogates, code points
// past U+10FFFF and hidden characters are not shown as text.
std::size_t Utf8CharacterAt(const std::string& text, std::size_t at) {
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  std::size_t length = 0;
  unsigned long code = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char u = static_cast<unsigned char>(text[at + i]);
    if (!IsContinuation(u)) return 0;
    code = (code << 6) | (u & 0x3F);
  }
  const unsigned long kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kShortest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || IsHidden(code)) {
    return 0;
  }
  return length;
}

}  // namespace

std::string Printable(const std::string& text, bool utf8) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char u = static_cast<unsigned char>(text[at]);
    if (u >= 0x20 && u < 0x7F) {
      shown += text[at++];
      continue;
    }
    const std::size_t length = utf8 ? Utf8CharacterAt(text, at) : 0;
    if (length > 0) {
      shown += text.substr(at, length);
      at += length;
      continue;
    }
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", u);
    shown += escaped;
    ++at;
  }
  return shown;
}

std::string Printable(const std::string& text) {
  static const bool utf8 = TextIsUtf8();
  return Printable(text, utf8);
}

}  // namespace sptdc::host
