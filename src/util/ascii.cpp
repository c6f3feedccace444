/*
 * Whole-text helpers built on the one-character tests of ascii.h; each returns a changed copy and
 * leaves its argument as it was.
 */
#include "util/ascii.h"

namespace sptdc {

std::string UpperAscii(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

std::string TrimBlanks(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  // An all-blank or empty text leaves begin equal to end and gives "".
  return text.substr(begin, end - begin);
}

std::size_t ByteOrderMarkLength(const std::string& text) {
  // A text shorter than 3 bytes compares only the bytes it has, so it gives 0.
  return text.compare(0, 3, kByteOrderMark) == 0 ? 3 : 0;
}

std::string LineField(const std::string& text) {
  std::string field = text;
  for (char& c : field) {
    if (IsAsciiControl(c)) c = '?';
  }
  return field;
}

}  // namespace sptdc
