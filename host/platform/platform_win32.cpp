// The host's services on Windows: the Win32 current directory, the C
// runtime's binary mode, a file opened to share nothing as a lock. Paths are ANSI texts of the process code
// page, as the plug-in's are.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host/platform/platform.h"

namespace sptdc::host {

bool ChangeDirectory(const std::string& path) { return SetCurrentDirectoryA(path.c_str()) != 0; }

std::string CurrentDirectory() {
  const DWORD size = GetCurrentDirectoryA(0, nullptr);
  std::vector<char> path(size + 1);
  if (size == 0 || GetCurrentDirectoryA(DWORD(path.size()), path.data()) == 0) return ".\\";
  std::string directory = path.data();
  if (directory.empty() || (directory.back() != '\\' && directory.back() != '/')) directory += '\\';
  return directory;
}

bool HeaderFormReadsStandardInput() { return false; }

void SetBinaryMode(std::FILE* stream) { _setmode(_fileno(stream), _O_BINARY); }

bool ReplaceStandardInput(const std::string&, std::string* error) {
  *error = "on Windows the header is a dialog window, which takes no answers from the command line";
  return false;
}

bool CanCreateFileIn(const std::string& folder, std::string* reason) {
  char name[MAX_PATH];
  if (GetTempFileNameA(folder.empty() ? "." : folder.c_str(), "spt", 0, name) != 0) {
    DeleteFileA(name);
    return true;
  }
  const DWORD error = GetLastError();
  char text[256] = "";
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0, text,
                 sizeof text, nullptr);
  std::string words = text;
  while (!words.empty() && (words.back() == '\n' || words.back() == '\r' || words.back() == '.')) {
    words.pop_back();
  }
  *reason = words.empty() ? "error " + std::to_string(error) : words;
  return false;
}

bool TextIsUtf8() { return GetACP() == CP_UTF8; }

const char kFolderLockFile[] = ".sptdc-host.lock";

FolderLock::FolderLock() {
  const std::string path = CurrentDirectory() + kFolderLockFile;
  // Shared with no one: a second open fails with a sharing violation. A
  // reparse point is opened itself, not followed, and then refused.
  const HANDLE file = CreateFileA(kFolderLockFile, GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD code = GetLastError();
    heldByAnother_ = code == ERROR_SHARING_VIOLATION;
    error_ = heldByAnother_
                 ? "another run of sptdc-host works in " + CurrentDirectory() + " (it holds " +
                       kFolderLockFile + "); two runs there would share the rejection report"
                 : "cannot lock the working folder with " + path + ": Windows error " + std::to_string(code);
    return;
  }
  BY_HANDLE_FILE_INFORMATION information;
  if (!GetFileInformationByHandle(file, &information) ||
      (information.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) != 0 ||
      GetFileType(file) != FILE_TYPE_DISK) {
    error_ = "cannot lock the working folder with " + path + ": not a regular file";
    CloseHandle(file);
    return;
  }
  // Checked to be our own regular file: it goes when the handle closes.
  FILE_DISPOSITION_INFO disposition{TRUE};
  SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
  handle_ = reinterpret_cast<std::intptr_t>(file);
  held_ = true;
}

FolderLock::~FolderLock() {
  if (held_) CloseHandle(reinterpret_cast<HANDLE>(handle_));
}

}  // namespace sptdc::host
