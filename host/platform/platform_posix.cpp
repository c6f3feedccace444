// The host's services on Linux: the POSIX current directory, terminal,
// file lock and locale; streams are bytes already.
#include <fcntl.h>
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "host/platform/platform.h"

namespace sptdc::host {

bool ChangeDirectory(const std::string& path) { return chdir(path.c_str()) == 0; }

std::string CurrentDirectory() {
  std::vector<char> path(PATH_MAX + 1);
  if (!getcwd(path.data(), path.size())) return "./";
  std::string directory = path.data();
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

bool HeaderFormReadsStandardInput() { return isatty(STDIN_FILENO) == 0; }

void SetBinaryMode(std::FILE*) {}

bool ReplaceStandardInput(const std::string& text, std::string* error) {
  std::FILE* file = std::tmpfile();
  const bool written = file && std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
                       std::fflush(file) == 0 && std::fseek(file, 0, SEEK_SET) == 0 &&
                       dup2(fileno(file), STDIN_FILENO) == STDIN_FILENO;
  const int fault = errno;
  // Standard input keeps the file open.
  if (file) std::fclose(file);
  if (!written) *error = std::string("cannot give the header form its answers: ") + std::strerror(fault);
  return written;
}

bool CanCreateFileIn(const std::string& folder, std::string* reason) {
  std::string name = folder.empty() ? "." : folder;
  if (name.back() != '/') name += '/';
  name += ".sptdc-host-XXXXXX";
  const int fd = mkstemp(&name[0]);
  if (fd < 0) {
    *reason = std::strerror(errno);
    return false;
  }
  close(fd);
  unlink(name.c_str());
  return true;
}

bool TextIsUtf8() {
  const locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  const bool utf8 = std::strcmp(nl_langinfo_l(CODESET, locale), "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

const char kFolderLockFile[] = ".sptdc-host.lock";

FolderLock::FolderLock() {
  const std::string path = CurrentDirectory() + kFolderLockFile;
  // The holder removes the file when it lets go; a run that opened the file
  // just before then holds a lock on a removed file, so a lock counts only
  // when the file at the name is still the one locked.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // No link followed, no FIFO waited on, nothing but a regular file locked.
    const int fd = open(kFolderLockFile, O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat status;
    const bool opened = fd >= 0 && fstat(fd, &status) == 0;
    if (!opened || !S_ISREG(status.st_mode)) {
      error_ = "cannot lock the working folder with " + path + ": " +
               (opened ? "not a regular file" : std::strerror(errno));
      if (fd >= 0) close(fd);
      return;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      heldByAnother_ = errno == EWOULDBLOCK;
      error_ = heldByAnother_ ? "another run of sptdc-host works in " + CurrentDirectory() + " (it holds " +
                                    kFolderLockFile + "); two runs there would share the rejection report"
                              : "cannot lock " + path + ": " + std::strerror(errno);
      close(fd);
      return;
    }
    struct stat named;
    if (lstat(kFolderLockFile, &named) == 0 && named.st_dev == status.st_dev &&
        named.st_ino == status.st_ino) {
      handle_ = fd;
      held_ = true;
      return;
    }
    close(fd);
  }
  error_ = "cannot lock " + path + ": it keeps being replaced";
}

FolderLock::~FolderLock() {
  if (!held_) return;
  unlink(kFolderLockFile);
  close(int(handle_));
}

}  // namespace sptdc::host
