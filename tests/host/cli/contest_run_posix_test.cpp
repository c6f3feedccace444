// The working folder's write check as a user without root's right to write
// anywhere: the check runs in a child process that becomes the user nobody
// when the tests run as root.
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "host/cli/contest_run.h"

namespace sptdc::host {

namespace {

const char kSkip[] = "SKIP ";

// Becomes nobody when root; false with *why when that is not possible.
bool DropRoot(std::string* why) {
  if (geteuid() != 0) return true;
  const passwd* nobody = getpwnam("nobody");
  if (!nobody) {
    *why = "no user nobody to run as";
    return false;
  }
  if (setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) {
    *why = std::string("cannot become the user nobody: ") + std::strerror(errno);
    return false;
  }
  return true;
}

// EnterWorkingFolder(-C folder) in a child process without root's rights:
// "OK", the error, or kSkip and why the child could not drop root.
std::string EnterAsUser(const std::string& folder) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    std::string result;
    if (!DropRoot(&result)) {
      result = kSkip + result;
    } else {
      HostOptions options;
      options.directory = folder;
      result = EnterWorkingFolder(options, &result) ? "OK" : result;
    }
    const ssize_t written = write(fds[1], result.data(), result.size());
    _exit(written == ssize_t(result.size()) ? 0 : 1);
  }
  close(fds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, std::size_t(n));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

TEST(WorkingFolderTest, AFolderThatCannotBeWrittenIsAnErrorWithTheReason) {
  char base[] = "/tmp/sptdc-working-folder-XXXXXX";
  ASSERT_NE(mkdtemp(base), nullptr);
  const std::string readOnly = std::string(base) + "/read-only";
  const std::string writable = std::string(base) + "/writable";
  ASSERT_EQ(chmod(base, 0755), 0);
  ASSERT_EQ(mkdir(readOnly.c_str(), 0755), 0);
  ASSERT_EQ(chmod(readOnly.c_str(), 0555), 0);
  ASSERT_EQ(mkdir(writable.c_str(), 0755), 0);
  ASSERT_EQ(chmod(writable.c_str(), 0777), 0);

  const std::string refused = EnterAsUser(readOnly);
  const std::string entered = EnterAsUser(writable);
  const bool empty = std::filesystem::is_empty(writable);
  std::filesystem::remove_all(base);

  if (refused.compare(0, sizeof kSkip - 1, kSkip) == 0) GTEST_SKIP() << refused.substr(sizeof kSkip - 1);
  EXPECT_EQ(refused, "cannot write in the folder " + readOnly + "/: Permission denied");
  EXPECT_EQ(entered, "OK");
  EXPECT_TRUE(empty) << "the check leaves no file behind";
}

}  // namespace

}  // namespace sptdc::host
