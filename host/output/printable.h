// printable.h - texts of a log as the host shows them on a terminal.
#pragma once

#include <string>

namespace sptdc::host {

// The text with every byte outside printable ASCII written as \xNN, so that
// what a log holds is shown without sending raw bytes to a terminal (an
// escape sequence could retitle or clear it).
std::string Printable(const std::string& text);

}  // namespace sptdc::host
