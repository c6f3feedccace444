/*
 * Runs the built sptdc-host as a child process and collects what it left behind. The child gets a
 * new session, standard input from a file or /dev/null, and standard output and error sent to two
 * files named after the folder, then changes into the folder and executes the host with "--plugin"
 * and the built plug-in ahead of the caller's arguments. The parent waits for the child, then
 * reads both files back into a HostResult.
 */
#include "host_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

#include "support/temp_dir.h"

namespace sptdc::testing {

HostResult RunHost(const std::filesystem::path& folder, const std::vector<std::string>& args,
                   const std::string& standardInput) {
  // The captured output lies beside the folder, not in it: for /tmp/x/run the files are
  // /tmp/x/run.stdout and /tmp/x/run.stderr, so the run finds no extra files in its own folder.
  const std::string outPath = folder.string() + ".stdout";
  const std::string errPath = folder.string() + ".stderr";
  std::vector<std::string> arguments = {SPTDC_HOST, "--plugin", SPTDC_PLUGIN};
  arguments.insert(arguments.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into the strings of arguments, so arguments must stay alive and unchanged until
  // execv.
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const std::string inPath = standardInput.empty() ? "/dev/null" : standardInput;
  // The path text is built before fork, so the child only calls open, dup2, chdir and execv on
  // buffers that already exist.
  const std::string folderText = folder.string();

  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    const int in = ::open(inPath.c_str(), O_RDONLY);
    const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // setsid leaves the child without a controlling terminal. Any failed step before exec ends the
    // child with 127, which the caller then sees as the exit code.
    if (::setsid() < 0 || in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
        ::dup2(err, 2) < 0 || ::chdir(folderText.c_str()) != 0) {
      _exit(127);
    }
    ::execv(SPTDC_HOST, argv.data());
    _exit(127);
  }
  int status = 0;
  // A wait cut short by a signal is retried; any other failure throws.
  while (::waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::runtime_error("waitpid failed");
  }
  HostResult result;
  // A child killed by a signal leaves exitCode at -1.
  if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
  result.out = ReadFile(outPath);
  result.err = ReadFile(errPath);
  return result;
}

}  // namespace sptdc::testing
