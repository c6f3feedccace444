#include "env/posix/file_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace sptdc {

bool ReadFileBytes(const std::string& path, std::size_t limit, Links links, std::string* bytes) {
  // O_NONBLOCK: opening a FIFO for reading would wait for a writer; a regular
  // file reads the same with it.
  const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (links == Links::kRefuse ? O_NOFOLLOW : 0);
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return false;
  struct stat status;
  bool ok = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) &&
            static_cast<unsigned long long>(status.st_size) <= limit;
  bytes->clear();
  // Read up to end of file rather than trusting the size, which may change
  // while the file is read.
  char chunk[65536];
  while (ok) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      ok = got == 0;
      break;
    }
    if (static_cast<std::size_t>(got) > limit - bytes->size()) {
      ok = false;
      break;
    }
    bytes->append(chunk, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return ok;
}

}  // namespace sptdc
