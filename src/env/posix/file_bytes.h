// Reading a whole file into memory, bounded, for the readers of the POSIX
// platform layer (the settings file, the host's executable).
#pragma once

#include <cstddef>
#include <string>

namespace sptdc {

// Whether a symbolic link at the path is read as the file it names.
enum class Links { kFollow, kRefuse };

// Reads every byte of the regular file at path into *bytes. False when the
// file cannot be opened or read, is not a regular file (a folder, a FIFO, a
// device; also a symbolic link when links is kRefuse) or holds more than
// limit bytes, and *bytes then holds nothing of use. A FIFO is refused at
// once, without waiting for a writer; the limit keeps a stray huge file from
// exhausting memory.
bool ReadFileBytes(const std::string& path, std::size_t limit, Links links, std::string* bytes);

}  // namespace sptdc
