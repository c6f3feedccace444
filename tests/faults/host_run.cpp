/*
 * Runs sptdc-host as a forked child under the preloaded fault shim and collects what the fault
 * tests inspect: its wait status, its standard output and error, and the shim's trace. RunExport
 * builds every string and pointer array before the fork, so the child only opens, redirects,
 * changes folder, plants and execs. The parent polls waitpid until the child ends and kills it
 * once past the deadline. ParseTrace turns the trace file into TraceStep records, and
 * FirstTemporaryName gives the name a plant at a temporary name receives.
 */
#include "faults/host_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "support/temp_dir.h"

extern char** environ;

namespace sptdc::testing {

namespace {

// The environment of this process less anything that would steer the shim
// or preload something else, plus the plan.
std::vector<std::string> ChildEnvironment(const FaultPlan& plan, const std::string& trace) {
  // Inherited LD_PRELOAD and SPTDC_FAULT* entries are dropped so the child sees exactly one of
  // each, the plan's, appended below.
  std::vector<std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    if (text.rfind("LD_PRELOAD=", 0) == 0 || text.rfind("SPTDC_FAULT", 0) == 0) continue;
    environment.push_back(text);
  }
  environment.push_back(std::string("LD_PRELOAD=") + SPTDC_FAULT_SHIM);
  environment.push_back("SPTDC_FAULT=" + plan.fault);
  environment.push_back("SPTDC_FAULT_STEP=" + std::to_string(plan.step));
  environment.push_back("SPTDC_FAULT_TRACE=" + trace);
  return environment;
}

// Each pointer aims into a string of texts, so texts must stay alive and unresized until execve;
// the trailing nullptr ends the array as execve requires.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// In the child: reports why it could not start the host, and leaves.
[[noreturn]] void ChildFails(const char* what) {
  const std::string message =
      std::string("fault_injection_tests: ") + what + ": " + std::strerror(errno) + "\n";
  if (::write(2, message.data(), message.size()) < 0) _exit(127);
  // _exit rather than exit, so the forked copy runs no atexit handlers and flushes none of the
  // parent's stdio buffers.
  _exit(127);
}

// In the child: puts the plant into the current folder.
void PlantInChild(const Plant& plant) {
  // getpid here is the pid execve keeps for the host, so the name matches the host's first try:
  // path K1ZZT.cbr, pid 1234 gives K1ZZT.cbr.1234-0.tmp.
  const std::string path = plant.atTemporaryName ? FirstTemporaryName(plant.path, ::getpid()) : plant.path;
  if (plant.kind == Plant::kLink) {
    if (::symlink(plant.content.c_str(), path.c_str()) != 0) ChildFails("cannot plant the link");
  } else if (plant.kind == Plant::kFifo) {
    if (::mkfifo(path.c_str(), 0644) != 0) ChildFails("cannot plant the FIFO");
  } else {
    // O_EXCL makes planting fail instead of overwriting an entry already at that name.
    const int planted = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (planted < 0 ||
        ::write(planted, plant.content.data(), plant.content.size()) !=
            static_cast<ssize_t>(plant.content.size()) ||
        ::close(planted) != 0) {
      ChildFails("cannot plant the file");
    }
  }
}

}  // namespace

std::string FirstTemporaryName(const std::string& path, long pid) {
  return path + "." + std::to_string(pid) + "-0.tmp";
}

HostRun RunExport(const std::filesystem::path& folder, const std::filesystem::path& log,
                  const std::filesystem::path& answers, const FaultPlan& plan) {
  const std::string outPath = folder.string() + ".stdout";
  const std::string errPath = folder.string() + ".stderr";
  const std::string tracePath = folder.string() + ".trace";
  // Removed first so the trace read back after the run cannot be one left by an earlier run beside
  // the same folder.
  std::filesystem::remove(tracePath);

  // Everything the child needs is made before the fork.
  std::vector<std::string> arguments = {SPTDC_HOST, "--plugin", SPTDC_PLUGIN, "export", log.string()};
  std::vector<std::string> environment = ChildEnvironment(plan, tracePath);
  std::vector<char*> argv = Pointers(arguments);
  std::vector<char*> envp = Pointers(environment);
  const std::string folderText = folder.string();
  const std::string answersText = answers.string();

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    // A session of its own leaves the host without a controlling terminal.
    if (::setsid() < 0) ChildFails("setsid");
    const int in = ::open(answersText.c_str(), O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0) ChildFails("cannot open the standard files");
    if (::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 || ::dup2(err, 2) < 0) ChildFails("dup2");
    // Standard files are opened before this chdir, so a relative folder or answers path still
    // resolves from the test's own current directory.
    if (::chdir(folderText.c_str()) != 0) ChildFails("chdir");
    // Plants come after the chdir, so their relative paths land inside the folder.
    for (const Plant& plant : plan.plants) PlantInChild(plant);
    ::execve(SPTDC_HOST, argv.data(), envp.data());
    // Reached only if execve failed.
    ChildFails("execve " SPTDC_HOST);
  }

  HostRun run;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kHostRunSeconds);
  for (;;) {
    const pid_t ended = ::waitpid(child, &run.status, WNOHANG);
    if (ended == child) break;
    if (ended < 0 && errno != EINTR) throw std::runtime_error("waitpid failed");
    // The kill is sent once; the loop keeps polling until the child is reaped, so status then
    // reports SIGKILL.
    if (std::chrono::steady_clock::now() > deadline && !run.timedOut) {
      run.timedOut = true;
      ::kill(child, SIGKILL);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  run.trace = ParseTrace(ReadFile(tracePath));
  return run;
}

std::vector<TraceStep> ParseTrace(const std::string& text) {
  std::vector<TraceStep> steps;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Splits on every tab: "3\trename\ta\tb\t0" gives five fields.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
      fields.push_back(line.substr(start, tab - start));
    }
    fields.push_back(line.substr(start));
    TraceStep step;
    step.line = line;
    // A line with fewer than four fields keeps number 0 and an empty call but its text. Otherwise
    // the fields between the call and the last are the paths: the rename example yields paths {a,
    // b} and result "0".
    if (fields.size() >= 4) {
      step.number = std::stol(fields[0]);
      step.call = fields[1];
      step.paths.assign(fields.begin() + 2, fields.end() - 1);
      step.result = fields.back();
    }
    steps.push_back(step);
  }
  return steps;
}

std::string DescribeStatus(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  // Neither exited nor signalled, such as a stopped child: the raw number is shown.
  return "status " + std::to_string(status);
}

}  // namespace sptdc::testing
