// messages.h - what sptdc-host says on standard error.
#pragma once

#include <string>

namespace sptdc::host {

// The text with every byte outside printable ASCII written as \xNN, so that
// a message shows what a log holds without sending raw bytes to a terminal;
// when utf8 is true, valid UTF-8 sequences of printable characters (a file
// name such as "Ülo.adi") stay as they are: only control bytes and invalid
// sequences are escaped.
std::string Printable(const std::string& text, bool utf8);
// The same, keeping UTF-8 where the user's texts are UTF-8 (TextIsUtf8).
std::string Printable(const std::string& text);

// "sptdc-host: MESSAGE" on standard error.
void Say(const std::string& message);
// "sptdc-host: warning: MESSAGE" on standard error.
void Warn(const std::string& message);
// Says the message and gives the exit status of an error.
int Fail(const std::string& message);

}  // namespace sptdc::host
