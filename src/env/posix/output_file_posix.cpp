// The output file through POSIX descriptors: the bytes go out in one write
// loop at Close, and a failed one is cut back with ftruncate.
#include <fcntl.h>
#include <unistd.h>

#include "env/output_file.h"
#include "env/posix/write_all.h"

namespace sptdc {

namespace {

constexpr std::intptr_t kClosed = -1;

}  // namespace

OutputFile::OutputFile(const std::string& path, Mode mode) : handle_(kClosed) {
  if (path.empty()) return;
  const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | (mode == kAppend ? O_APPEND : O_TRUNC);
  handle_ = ::open(path.c_str(), flags, 0666);
}

OutputFile::~OutputFile() { Close(); }

void OutputFile::Write(const std::string& bytes) {
  if (handle_ != kClosed) pending_ += bytes;
}

bool OutputFile::Close() {
  if (handle_ == kClosed) return false;
  const int fd = static_cast<int>(handle_);
  handle_ = kClosed;
  bool ok = true;
  if (!pending_.empty()) {
    const off_t before = ::lseek(fd, 0, SEEK_END);
    ok = before >= 0 && WriteAll(fd, pending_);
    if (!ok && before >= 0) (void)::ftruncate(fd, before);
    pending_.clear();
  }
  if (::close(fd) != 0) ok = false;
  return ok;
}

}  // namespace sptdc
