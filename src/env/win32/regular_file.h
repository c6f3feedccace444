// The files the plug-in writes on Windows are plain files on a disk: never a
// reparse point (a symbolic link or a junction, which would pass the bytes
// on to what it names, or create a file there), a folder or a device. A name
// may hold any of these, planted there or not.
#pragma once

#include <windows.h>

#include <string>

namespace sptdc {

// The file was opened with FILE_FLAG_OPEN_REPARSE_POINT, so a reparse point
// is opened itself: true when it is a disk file that is neither a reparse
// point nor a folder.
bool IsRegularFile(HANDLE file);

// For the functions that open the file themselves (the profile functions,
// MoveFileExA): true when nothing is at path, or a file that is neither a
// reparse point nor a folder nor a device.
bool MayBeRegularFile(const std::string& path);

}  // namespace sptdc
