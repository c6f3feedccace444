// safe_file_name.h - file names made from calls, which come from the logs
// and may be anything: "../x", "CON", control bytes.
#pragma once

#include <string>
#include <vector>

namespace sptdc::host::crosscheck {

// A name that stays inside the folder it is written into, on Linux and on
// Windows: letters, digits and "-" kept, every other byte (".", "/", "\",
// ":", control bytes, ...) turned into "_"; at most 64 characters; a name
// that Windows reserves for a device (CON, NUL, COM1, ...) gets a "_" in
// front; an empty one is "_".
std::string SafeFileName(const std::string& call);

// The report file names of the calls, in the same order: SafeFileName(call) +
// ".txt", with "-2", "-3", ... before the ".txt" for a name that an earlier
// call took, letter case aside (Windows folders do not tell case apart), or
// that the results page has ("index").
std::vector<std::string> ReportFileNames(const std::vector<std::string>& calls);

}  // namespace sptdc::host::crosscheck
