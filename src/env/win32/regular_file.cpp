/*
 * Tells plain disk files from reparse points, folders and devices by one attribute mask, checked
 * on an open handle or on a name.
 */
#include "env/win32/regular_file.h"

namespace sptdc {

namespace {

constexpr DWORD kNotAFile = FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE;

}  // namespace

bool IsRegularFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information;
  return GetFileType(file) == FILE_TYPE_DISK && GetFileInformationByHandle(file, &information) &&
         (information.dwFileAttributes & kNotAFile) == 0;
}

bool MayBeRegularFile(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  // Any failed lookup, not only a missing name, passes as a possible file.
  return attributes == INVALID_FILE_ATTRIBUTES || (attributes & kNotAFile) == 0;
}

}  // namespace sptdc
