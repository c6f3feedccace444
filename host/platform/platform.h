// The operating-system services of the host program besides loading the
// plug-in (the loader does that) and reading its version (the plug-in's
// environment layer does that). platform_posix.cpp and platform_win32.cpp
// implement them; CMake compiles the one of the target, so nothing else of
// the host tests for a platform.
#pragma once

#include <cstdio>
#include <string>

namespace sptdc::host {

bool ChangeDirectory(const std::string& path);

// The absolute path of the current directory, ending in a separator.
std::string CurrentDirectory();

// Whether the plug-in's header form takes its answers from standard input:
// on POSIX systems when standard input is not a terminal; never on Windows,
// where the header is a dialog window.
bool HeaderFormReadsStandardInput();

// Makes the stream pass bytes unchanged: no CR LF translation on Windows.
void SetBinaryMode(std::FILE* stream);

}  // namespace sptdc::host
