/*
 * Loops over WriteFile, advancing by the count each call reports written.
 */
#include "env/win32/write_all.h"

#include <algorithm>

namespace sptdc {

bool WriteAll(HANDLE file, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    // Each piece is at most 2^30 bytes, so its size fits a DWORD.
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
    DWORD written = 0;
    if (!WriteFile(file, bytes.data() + done, chunk, &written, nullptr) || written == 0) return false;
    done += written;
  }
  return true;
}

}  // namespace sptdc
