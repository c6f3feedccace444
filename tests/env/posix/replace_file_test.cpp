#include "env/posix/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/returns_in_time.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

namespace fs = std::filesystem;

std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

unsigned ModeOf(const char* path) {
  struct stat status;
  return ::stat(path, &status) == 0 ? status.st_mode & 07777 : 0u;
}

class ReplaceFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
};

TEST_F(ReplaceFileTest, NewAndReplacedFilesAndTheirPermissions) {
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(ReplaceFileContent("log.cbr", "one"));
  EXPECT_EQ(testing::ReadFile("log.cbr"), "one");
  EXPECT_EQ(ModeOf("log.cbr"), 0644u);

  // The old file is replaced, not written into: a second name of it keeps
  // the old content. Its permission bits pass to the new file.
  ASSERT_EQ(::chmod("log.cbr", 0604), 0);
  ASSERT_EQ(::link("log.cbr", "second-name"), 0);
  // Files that carry temporary names of earlier versions are the operator's.
  testing::WriteFile("log.cbr.tmp", "mine");
  testing::WriteFile("log.cbr." + std::to_string(::getpid()) + "-0.tmp", "mine too");
  ASSERT_TRUE(ReplaceFileContent("log.cbr", "two"));
  ::umask(mask);
  EXPECT_EQ(testing::ReadFile("log.cbr"), "two");
  EXPECT_EQ(ModeOf("log.cbr"), 0604u);
  EXPECT_EQ(testing::ReadFile("second-name"), "one");
  EXPECT_EQ(testing::ReadFile("log.cbr.tmp"), "mine");
  EXPECT_EQ(testing::ReadFile("log.cbr." + std::to_string(::getpid()) + "-0.tmp"), "mine too");
  EXPECT_EQ(FilesIn(".").size(), 4u);
}

// Each refusal leaves the folder as it was. The test may run as root: a
// file without the owner's write permission is refused all the same.
TEST_F(ReplaceFileTest, RefusedReplacementsChangeNothing) {
  testing::WriteFile("protected.cbr", "old");
  ASSERT_EQ(::chmod("protected.cbr", 0444), 0);
  testing::WriteFile("group-writable.cbr", "old");
  ASSERT_EQ(::chmod("group-writable.cbr", 0464), 0);
  fs::create_directory("folder.cbr");
  const std::set<std::string> before = FilesIn(".");
  for (const char* path : {"protected.cbr", "group-writable.cbr", "folder.cbr", "missing/log.cbr"}) {
    EXPECT_FALSE(ReplaceFileContent(path, "new")) << path;
    EXPECT_EQ(FilesIn("."), before) << path;
  }
  EXPECT_EQ(testing::ReadFile("protected.cbr"), "old");
  EXPECT_EQ(ModeOf("protected.cbr"), 0444u);
  EXPECT_EQ(testing::ReadFile("group-writable.cbr"), "old");
}

// A name as long as a file system allows (255 bytes) is replaced as well:
// its temporary file's name is no longer.
TEST_F(ReplaceFileTest, ALogOfTheLongestNameIsReplaced) {
  const std::string name = std::string(251, 'K') + ".cbr";
  testing::WriteFile(name, "old");
  ASSERT_EQ(testing::ReadFile(name), "old");
  ASSERT_TRUE(ReplaceFileContent(name, "new"));
  EXPECT_EQ(testing::ReadFile(name), "new");
  EXPECT_EQ(FilesIn("."), std::set<std::string>{name});
}

// The set-user-ID, set-group-ID and sticky bits are not passed on: a file
// the plug-in writes is never one that runs with another's rights.
TEST_F(ReplaceFileTest, OnlyThePermissionBitsPassToTheNewFile) {
  testing::WriteFile("log.cbr", "old");
  ASSERT_EQ(::chmod("log.cbr", 07755), 0);
  ASSERT_TRUE(ReplaceFileContent("log.cbr", "new"));
  EXPECT_EQ(testing::ReadFile("log.cbr"), "new");
  EXPECT_EQ(ModeOf("log.cbr"), 0755u);
}

// A link or a FIFO at the name is not a file that may be replaced: refused,
// the link and what it points to as they were, nothing created.
TEST_F(ReplaceFileTest, NeverReplacesALinkOrAFifo) {
  testing::WriteFile("secret", "the operator's file");
  ASSERT_EQ(::chmod("secret", 06755), 0);
  fs::create_directory("run");
  fs::create_symlink("../secret", "run/link.cbr");
  fs::create_symlink("../created", "run/dangling.cbr");
  ASSERT_EQ(::mkfifo("run/fifo.cbr", 0600), 0);
  const std::set<std::string> before = FilesIn("run");
  for (const char* path : {"run/link.cbr", "run/dangling.cbr", "run/fifo.cbr"}) {
    testing::ExpectTrueInTime([path] { return !ReplaceFileContent(path, "new"); });
    EXPECT_EQ(FilesIn("run"), before) << path;
  }
  EXPECT_TRUE(fs::is_symlink("run/link.cbr"));
  EXPECT_TRUE(fs::is_fifo("run/fifo.cbr"));
  EXPECT_EQ(testing::ReadFile("secret"), "the operator's file");
  EXPECT_EQ(ModeOf("secret"), 06755u);
  EXPECT_FALSE(fs::exists("created"));
}

}  // namespace
}  // namespace sptdc
