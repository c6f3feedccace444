// The operating-system services of the host program besides loading the
// plug-in (the loader does that) and reading its version (the plug-in's
// environment layer does that). platform_posix.cpp and platform_win32.cpp
// implement them; CMake compiles the one of the target, so nothing else of
// the host tests for a platform.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace sptdc::host {

bool ChangeDirectory(const std::string& path);

// The absolute path of the current directory, ending in a separator.
std::string CurrentDirectory();

// Whether the plug-in's header form takes its answers from standard input:
// on POSIX systems when standard input is not a terminal; never on Windows,
// where the header is a dialog window.
bool HeaderFormReadsStandardInput();

// Makes the stream pass bytes unchanged: no CR LF translation on Windows.
void SetBinaryMode(std::FILE* stream);

// Makes standard input read this text, for the header form that reads its
// answers from there: on POSIX systems an unnamed temporary file, of any
// size, written before the form reads and gone when the process ends. False
// with *error on Windows, where the header is a dialog window, and when no
// such file can be made.
bool ReplaceStandardInput(const std::string& text, std::string* error);

// Whether a file can be created in the folder, found by creating one of a
// new name and removing it; false with *reason in the operating system's
// words ("Permission denied").
bool CanCreateFileIn(const std::string& folder, std::string* reason);

// Whether the user's texts (file names, the terminal) are UTF-8: on POSIX
// systems the locale's character set, from the environment as setlocale
// would read it, without changing the process's locale; on Windows the ANSI
// code page, which file names take.
bool TextIsUtf8();
// The name of the file that a run holds in its working folder.
extern const char kFolderLockFile[];

// A score or export run's hold on the current directory, where the plug-in
// writes the day's rejection report: two runs with one run date would share
// it, the second cutting the first's short and reading its lines as its own.
// An advisory lock on kFolderLockFile (flock on POSIX systems, an open that
// shares nothing on Windows), made if missing and never followed through a
// link; it lasts as long as the object, or the process. The holder removes
// the file when it lets go (on Windows it goes when its handle closes).
class FolderLock {
 public:
  FolderLock();
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool held() const { return held_; }
  // Another run holds the lock: this one must not go on.
  bool heldByAnother() const { return heldByAnother_; }
  // Why the lock is not held: another run holds it, or the file cannot be
  // made or opened (a full disk, a link or a folder at its name).
  const std::string& error() const { return error_; }

 private:
  std::intptr_t handle_ = -1;
  bool held_ = false;
  bool heldByAnother_ = false;
  std::string error_;
};

}  // namespace sptdc::host
