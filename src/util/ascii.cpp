#include "util/ascii.h"

namespace sptdc {

std::string UpperAscii(const std::string& text) {
  std::string upper = text;
  for (char& c : upper) c = UpperAscii(c);
  return upper;
}

std::string LineField(const std::string& text) {
  std::string field = text;
  for (char& c : field) {
    if (IsAsciiControl(c)) c = '?';
  }
  return field;
}

}  // namespace sptdc
