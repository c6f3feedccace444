/*
 * Returns a file's new bytes per call, counting those already returned in size_.
 */
#include "host/run/report_tail.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace sptdc::host {

// Growth here skips what the file already holds.
ReportTail::ReportTail(std::string path) : path_(std::move(path)) { Growth(); }

std::string ReportTail::Growth() {
  std::error_code error;
  const std::uintmax_t end = std::filesystem::file_size(path_, error);
  // A file that shrank yields nothing until it grows past the old count.
  if (error || end <= size_) return "";
  std::ifstream in(path_, std::ios::binary);
  if (!in.seekg(std::streamoff(size_))) return "";
  std::string added(std::size_t(end - size_), '\0');
  in.read(&added[0], std::streamsize(added.size()));
  added.resize(std::size_t(in.gcount()));
  size_ += added.size();
  return added;
}

}  // namespace sptdc::host
