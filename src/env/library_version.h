// The version a library file carries, for a program that names the plug-in
// it loads: on Windows the file version of its VERSIONINFO ("1.0.0.0"), on
// Linux its version note ("1.0.0").
#pragma once

#include <string>

namespace sptdc {

// Empty when the file is missing or carries no version.
std::string LibraryVersion(const std::string& path);

}  // namespace sptdc
