// host_process.h - sptdc-host run as a user runs it, for the tests of what
// only a whole run shows (a log from a pipe, a folder another run holds).
// POSIX only: the child is made with fork and exec.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sptdc::testing {

struct HostResult {
  int exitCode = -1;  // -1 when the host did not exit by itself
  std::string out;
  std::string err;
};

// Runs the built sptdc-host with the built plug-in and the arguments, in the
// folder, with standard input from the file (/dev/null when empty) and no
// terminal.
HostResult RunHost(const std::filesystem::path& folder, const std::vector<std::string>& args,
                   const std::string& standardInput = "");

}  // namespace sptdc::testing
