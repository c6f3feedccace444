// report_tail.h - the lines the plug-in adds to the rejection report, read
// as they come, so that the host learns why each QSO was rejected.
#pragma once

#include <cstdint>
#include <string>

namespace sptdc::host {

class ReportTail {
 public:
  // Follows the report at path from its present end.
  explicit ReportTail(std::string path);

  // The bytes the report has gained since the last call. Nothing when the
  // path is not a regular file (a folder has its name). Most QSOs add
  // nothing, so the file is opened only when its size has grown.
  std::string Growth();

 private:
  std::string path_;
  std::uint64_t size_ = 0;
};

}  // namespace sptdc::host
