// sptdc-host as a child process under the fault shim (support/fault_shim.c), for
// fault_injection_tests: one whole export in a folder of its own, with the
// shim's trace of the file operations it counted.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sptdc::testing {

// One step the shim counted: a line of its trace.
struct TraceStep {
  long number = 0;
  std::string call;
  std::vector<std::string> paths;  // the path, or a rename's source and target
  std::string result;              // the return value, or "-1:ENOSPC" and the like
  std::string line;                // the line as the trace has it
};

// Something the child puts into the folder just before it starts the host.
struct Plant {
  enum Kind { kFile, kLink, kFifo };
  std::string path;  // in the folder
  // The first temporary name the host's replace of path tries instead:
  // "<path>.<the child's pid>-0.tmp".
  bool atTemporaryName = false;
  Kind kind = kFile;
  std::string content;  // kFile: its bytes; kLink: what the link names
};

struct FaultPlan {
  std::string fault = "trace";  // trace, enospc, kill or nosync
  long step = 0;                // counted from 1
  std::vector<Plant> plants;
};

struct HostRun {
  int status = 0;         // as waitpid gives it
  bool timedOut = false;  // killed after kHostRunSeconds
  std::string out;
  std::string err;
  std::vector<TraceStep> trace;
};

// A run that takes longer has hung (a whole export takes well under a second).
constexpr int kHostRunSeconds = 30;

// "<path>.<pid>-0.tmp": the name a plant at a temporary name gets.
std::string FirstTemporaryName(const std::string& path, long pid);

// Runs `sptdc-host --plugin PLUGIN export LOG` with the folder as its
// current directory, the shim preloaded as the plan says, standard input
// from answers, in a session of its own (no terminal), and kills it when it
// has not ended after kHostRunSeconds. Standard output, standard error and
// the trace go to files named after the folder, beside it.
HostRun RunExport(const std::filesystem::path& folder, const std::filesystem::path& log,
                  const std::filesystem::path& answers, const FaultPlan& plan);

std::vector<TraceStep> ParseTrace(const std::string& text);

// "exit 4", "killed by signal 9": for failure messages.
std::string DescribeStatus(int status);

}  // namespace sptdc::testing
