// file_state.h - what tells a rewritten file from an untouched one: the
// plug-in replaces a whole file, so its time of last writing changes.
#pragma once

#include <cstdint>
#include <filesystem>

namespace sptdc::host {

struct FileState {
  bool exists = false;
  std::uintmax_t size = 0;
  std::filesystem::file_time_type lastWrite{};

  bool operator==(const FileState& other) const {
    return exists == other.exists && size == other.size && lastWrite == other.lastWrite;
  }
};

// The state of a regular file; a missing file, or anything else at the
// path, does not exist.
FileState StateOf(const std::filesystem::path& file);

}  // namespace sptdc::host
