// The host's services on Linux: the POSIX current directory and terminal;
// streams are bytes already.
#include <langinfo.h>
#include <limits.h>
#include <locale.h>
#include <stdlib.h>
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

}  // namespace sptdc::host
