// Writing a whole buffer to a file handle, for the platform layer's files.
#pragma once

#include <windows.h>

#include <string>

namespace sptdc {

// Writes every byte, in pieces WriteFile can take. False at the first write
// that fails or writes nothing (a full disk).
bool WriteAll(HANDLE file, const std::string& bytes);

}  // namespace sptdc
