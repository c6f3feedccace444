// The ELF version-note reader on bytes: any input, an ELF file or not, gives
// a version or nothing, without reading outside the bytes and in time linear
// in their number. A version is text of the input, up to its first NUL.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "env/posix/elf_version.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<std::string> version = sptdc::FindVersionNote(data, size);
  if (version && (version->find('\0') != std::string::npos ||
                  std::string_view(reinterpret_cast<const char*>(data), size).find(*version) ==
                      std::string_view::npos)) {
    std::abort();
  }
  return 0;
}
