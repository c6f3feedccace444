// printable.h - texts of a log as the host shows them on a terminal.
#pragma once

#include <string>

namespace sptdc::host {

// The text with every byte outside printable ASCII written as \xNN, so that
// what a log holds is shown without sending raw bytes to a terminal (an
// escape sequence could retitle or clear it). When utf8 is true, valid UTF-8
// sequences of printable characters (a file name such as "Łódź.adi") stay as
// they are; control bytes (C0 and C1), invariable formatting characters that
// reorder or hide text, and invalid sequences are escaped all the same.
std::string Printable(const std::string& text, bool utf8);

// The same, keeping UTF-8 where the user's texts are UTF-8 (TextIsUtf8).
std::string Printable(const std::string& text);

}  // namespace sptdc::host
