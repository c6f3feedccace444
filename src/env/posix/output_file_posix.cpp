// The output file through POSIX descriptors: the bytes go out in one write
// loop at Close, and a failed one is cut back with ftruncate. Only a regular
// file is written: the name may hold anything a folder can, planted there or
// not, and a symbolic link would send the bytes (and the truncation) to
// another file, a dangling one would create a file elsewhere, and a FIFO
// would make the open wait for a reader.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "env/output_file.h"
#include "env/posix/write_all.h"

namespace sptdc {

namespace {

constexpr std::intptr_t kClosed = -1;

}  // namespace

OutputFile::OutputFile(const std::string& path, Mode mode) : handle_(kClosed) {
  if (path.empty()) return;
  // O_NOFOLLOW: a link is refused, never followed. O_NONBLOCK: a FIFO without
  // a reader fails at once; a regular file writes the same with it. The file
  // is emptied only once it is known to be a regular one.
  const int flags =
      O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (mode == kAppend ? O_APPEND : 0);
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) return;
  struct stat status;
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
      (mode == kTruncate && ::ftruncate(fd, 0) != 0)) {
    ::close(fd);
    return;
  }
  handle_ = fd;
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
