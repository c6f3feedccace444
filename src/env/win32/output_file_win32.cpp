// The output file through Win32 handles: the bytes go out in one write loop
// at Close, and a failed one is cut back with SetEndOfFile. The file is
// shared for reading and writing, as the C runtime opens it.
#include <windows.h>

#include "env/output_file.h"
#include "env/win32/regular_file.h"
#include "env/win32/write_all.h"

namespace sptdc {

namespace {

HANDLE HandleOf(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

OutputFile::OutputFile(const std::string& path, Mode mode)
    : handle_(reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE)) {
  if (path.empty()) return;
  // A reparse point at the name is opened itself, not what it names, and
  // refused; the file is emptied only once it is known to be a plain one.
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return;
  if (!IsRegularFile(file) || (mode == kTruncate && !SetEndOfFile(file))) {
    CloseHandle(file);
    return;
  }
  handle_ = reinterpret_cast<std::intptr_t>(file);
}

OutputFile::~OutputFile() { Close(); }

void OutputFile::Write(const std::string& bytes) {
  if (HandleOf(handle_) != INVALID_HANDLE_VALUE) pending_ += bytes;
}

bool OutputFile::Close() {
  const HANDLE file = HandleOf(handle_);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = reinterpret_cast<std::intptr_t>(INVALID_HANDLE_VALUE);
  bool ok = true;
  if (!pending_.empty()) {
    LARGE_INTEGER before{};
    const bool atEnd = SetFilePointerEx(file, LARGE_INTEGER{}, &before, FILE_END) != 0;
    ok = atEnd && WriteAll(file, pending_);
    if (!ok && atEnd && SetFilePointerEx(file, before, nullptr, FILE_BEGIN)) SetEndOfFile(file);
    pending_.clear();
  }
  if (!CloseHandle(file)) ok = false;
  return ok;
}

}  // namespace sptdc
