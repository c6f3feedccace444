/*
 * Makes a randomly named folder under the temporary directory and changes into it; destruction
 * changes back and deletes the folder and its contents.
 */
#include "host/run/scratch_folder.h"

#include <random>

namespace sptdc::host {

ScratchFolder::ScratchFolder() {
  std::error_code ec;
  previous_ = std::filesystem::current_path(ec);
  const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  if (ec) {
    error_ = "no folder for temporary files: " + ec.message();
    return;
  }
  std::random_device random;
  // create_directory returns false for an existing name, so a clash tries a new random name, up to
  // 100 times.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = base / ("sptdc-host-" + std::to_string(random()));
    if (!std::filesystem::create_directory(candidate, ec)) continue;
    std::filesystem::current_path(candidate, ec);
    if (ec) {
      std::filesystem::remove(candidate, ec);
      break;
    }
    path_ = candidate;
    return;
  }
  error_ = "cannot make a temporary folder in " + base.string() + (ec ? ": " + ec.message() : "");
}

ScratchFolder::~ScratchFolder() {
  // Nothing to undo when the constructor failed.
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::current_path(previous_, ec);
  std::filesystem::remove_all(path_, ec);
}

}  // namespace sptdc::host
