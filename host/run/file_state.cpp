/*
 * Takes a snapshot of a path through the error_code overloads of std::filesystem, so no exception
 * escapes.
 */
#include "host/run/file_state.h"

#include <system_error>

namespace sptdc::host {

FileState StateOf(const std::filesystem::path& file) {
  FileState state;
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return state;
  state.exists = true;
  // After a failure here, size holds uintmax_t(-1), as the standard's error overload returns.
  state.size = std::filesystem::file_size(file, error);
  state.lastWrite = std::filesystem::last_write_time(file, error);
  return state;
}

}  // namespace sptdc::host
