// Writing a whole buffer to a descriptor, for the platform layer's files.
#pragma once

#include <string>

namespace sptdc {

// Writes every byte, going on after a short write or an interrupted call.
// False at the first write that fails or writes nothing (a full disk).
bool WriteAll(int fd, const std::string& bytes);

}  // namespace sptdc
