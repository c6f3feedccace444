/*
 * Finds the first control byte in a text (any byte below 0x20, or 0x7F) and names it in hex for
 * error messages; npos means none.
 */
#include "host/logs/control_bytes.h"

#include <cstdio>

namespace sptdc::host {

std::size_t ControlByteAt(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) return i;
  }
  return std::string::npos;
}

std::string ControlByteNamed(const std::string& text, std::size_t at) {
  char named[32];
  std::snprintf(named, sizeof named, "the control byte 0x%02X", static_cast<unsigned char>(text[at]));
  return named;
}

}  // namespace sptdc::host
