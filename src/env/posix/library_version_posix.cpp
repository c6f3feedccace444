// A library's version on Linux: the version note of the ELF file.
#include "env/library_version.h"
#include "env/posix/elf_version.h"

namespace sptdc {

std::string LibraryVersion(const std::string& path) { return ReadVersionNote(path).value_or(""); }

}  // namespace sptdc
