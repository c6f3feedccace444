#include "env/posix/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "env/posix/write_all.h"
#include "env/temporary_name.h"

namespace sptdc {

namespace {

// Renaming over a file needs only a writable folder, so the file's own
// permissions are asked first. access() lets root write any file; the
// owner's write bit refuses a write-protected file to root as well. The
// status is lstat's: a symbolic link is no regular file. (The rename itself
// would replace a link, not what it names, but the link's target would lend
// the new file its permissions, and the settings its content.)
bool MayReplace(const std::string& path, const struct stat& status) {
  return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// After the rename the folder holds the new entry; syncing the folder makes
// that entry survive a power loss as well. The file is in place whether or
// not this works, so its failure is not the replace's.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFileContent(const std::string& path, const std::string& bytes) {
  struct stat status;
  const bool exists = ::lstat(path.c_str(), &status) == 0;
  if (exists ? !MayReplace(path, status) : errno != ENOENT) return false;

  std::string temporary;
  int fd = -1;
  for (unsigned attempt = 0; fd < 0 && attempt < kTemporaryNameAttempts; ++attempt) {
    temporary = TemporaryNameBeside(path, static_cast<unsigned long>(::getpid()), attempt);
    // O_EXCL takes only a name that holds nothing, not even a symbolic link.
    fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;

  // The content reaches the disk before the name does, so after a crash the
  // name holds either the old file or the whole new one.
  bool ok = WriteAll(fd, bytes);
  if (ok && exists) ok = ::fchmod(fd, status.st_mode & 0777) == 0;
  if (ok) ok = ::fsync(fd) == 0;
  if (::close(fd) != 0) ok = false;
  if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(temporary.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

}  // namespace sptdc
