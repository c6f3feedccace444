// A library's version on Windows: the fixed file version of its VERSIONINFO,
// read as the plug-in reads the logging program's.
#include <string>

#include "env/env.h"
#include "env/library_version.h"

namespace sptdc {

std::string LibraryVersion(const std::string& path) {
  FileVersion version;
  if (!Env::Default().ReadFileVersion(path, version)) return "";
  return std::to_string(version.major) + "." + std::to_string(version.minor) + "." +
         std::to_string(version.build) + "." + std::to_string(version.revision);
}

}  // namespace sptdc
