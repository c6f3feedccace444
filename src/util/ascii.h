// Character classes of ASCII, whatever the locale and the code page: the
// formats the plug-in and the host read (settings, locators, ADIF, dates)
// are defined in ASCII.
#pragma once

#include <string>

namespace sptdc {

inline bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// A space or a tab.
inline bool IsBlank(char c) { return c == ' ' || c == '\t'; }
// A blank, CR, LF, vertical tab or form feed.
inline bool IsAsciiWhiteSpace(char c) {
  return IsBlank(c) || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}
inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
std::string UpperAscii(const std::string& text);
// A C0 control byte (0x00 to 0x1F, CR and LF among them) or DEL.
inline bool IsAsciiControl(char c) {
  const unsigned char u = static_cast<unsigned char>(c);
  return u < 0x20 || u == 0x7F;
}

// A text as one field of a line of a file the plug-in writes (the rejection
// report, the Cabrillo log): every control byte becomes "?". A CR or LF would
// end the line and let the rest of the text stand as a line of its own (a
// forged QSO or CLAIMED-SCORE line); any host may pass any text. "?" is the
// mark the system's own code page conversion gives a character it cannot
// show, and it keeps a field one token: a blank would split a Cabrillo QSO
// line's call or exchange into two columns. Bytes from 0x80 up are text of
// the code page and stay.
std::string LineField(const std::string& text);

// The text without blanks at either end.
std::string TrimBlanks(const std::string& text);

// The UTF-8 byte order mark that some programs put before a text, and its
// length at the start of text: 3 or 0.
inline constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
std::size_t ByteOrderMarkLength(const std::string& text);

}  // namespace sptdc
