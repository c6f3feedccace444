// A file that one entry-point call opens, fills and closes, as raw bytes.
// Opening never throws: a file that cannot be opened is simply not written,
// nor is anything at the name but a regular file (a symbolic link, a FIFO, a
// device; on Windows a reparse point), and opening never waits.
// The bytes are held until Close, which writes them in one go; when the disk
// cannot take them all, the file is cut back to its size before them, so a
// reader never finds half a line where an append failed. One implementation
// per platform (posix/, win32/).
#pragma once

#include <cstdint>
#include <string>

namespace sptdc {

class OutputFile {
 public:
  // kTruncate: created if missing, emptied if present. kAppend: created if
  // missing, written after its end.
  enum Mode { kTruncate, kAppend };

  OutputFile(const std::string& path, Mode mode);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // Adds the bytes to what Close writes; nothing happens when the file is
  // not open.
  void Write(const std::string& bytes);
  // Writes the bytes and closes the file; true when it was open and every
  // byte reached it. On false the file holds what it held before.
  bool Close();

 private:
  std::intptr_t handle_;  // the platform's file descriptor or handle; -1 when not open
  std::string pending_;
};

}  // namespace sptdc
