// control_bytes.h - the bytes that no text of a QSO may hold. The QSO's texts
// reach the plug-in's report and Cabrillo lines, and its calls the
// terminal: a control byte (below 0x20, or DEL) there would end a line early,
// forge one, or steer the terminal. The host refuses a log that holds one.
#pragma once

#include <cstddef>
#include <string>

namespace sptdc::host {

// The offset of the first control byte in text, or std::string::npos.
std::size_t ControlByteAt(const std::string& text);

// "the control byte 0x0D": the byte at text[at] for a message.
std::string ControlByteNamed(const std::string& text, std::size_t at);

}  // namespace sptdc::host
