#include "env/temporary_name.h"

namespace sptdc {

namespace {

// The longest file name the file systems the plug-in meets allow: NAME_MAX
// on Linux, 255 UTF-16 units on Windows (a byte of the code page is at most
// one unit).
constexpr std::size_t kMaxFileNameBytes = 255;

}  // namespace

std::string TemporaryNameBeside(const std::string& path, unsigned long process, unsigned attempt) {
  const std::string suffix = "." + std::to_string(process) + "-" + std::to_string(attempt) + ".tmp";
  const std::size_t nameAt = path.find_last_of("/\\") + 1;  // 0 without a folder
  const std::size_t nameLength = path.size() - nameAt;
  if (nameLength + suffix.size() <= kMaxFileNameBytes) return path + suffix;
  // The name keeps the target's length, so the temporary can exist wherever
  // the target can (also under a limit on the whole path), and is cut back
  // to just after an ASCII byte: never inside a character of UTF-8 or of a
  // double-byte code page, whose lead bytes lie above 0x7F.
  std::size_t keep = nameLength > suffix.size() ? nameLength - suffix.size() : 0;
  while (keep > 0 && static_cast<unsigned char>(path[nameAt + keep - 1]) > 0x7F) --keep;
  return path.substr(0, nameAt + keep) + suffix;
}

}  // namespace sptdc
