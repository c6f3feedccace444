/*
 * Tests the working-folder lock: a FolderLock is held until it is destroyed, a second one made
 * meanwhile reports another holder, and a lock file that cannot be opened is told apart from a
 * held lock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/platform/platform.h"
#include "support/temp_dir.h"

namespace sptdc::host {

namespace {

TEST(FolderLockTest, OneHolderAtATimeAndTheLockEndsWithItsHolder) {
  const testing::TempDir dir;
  auto first = std::make_unique<FolderLock>();
  ASSERT_TRUE(first->held()) << first->error();
  {
    const FolderLock second;
    EXPECT_FALSE(second.held());
    EXPECT_TRUE(second.heldByAnother());
    EXPECT_NE(second.error().find("another run of sptdc-host works in "), std::string::npos)
        << second.error();
  }
  // Destroying the holder must remove kFolderLockFile, which lets the third lock be taken.
  first.reset();
  EXPECT_FALSE(std::filesystem::exists(kFolderLockFile)) << "the holder removes the file";
  const FolderLock third;
  EXPECT_TRUE(third.held()) << third.error();
}

TEST(FolderLockTest, ALockFileThatCannotBeOpenedIsNoOtherRun) {
  const testing::TempDir dir;
  std::filesystem::create_directory(kFolderLockFile);
  const FolderLock lock;
  EXPECT_FALSE(lock.held());
  EXPECT_FALSE(lock.heldByAnother());
  EXPECT_NE(lock.error().find("cannot lock the working folder"), std::string::npos) << lock.error();
}

}  // namespace

}  // namespace sptdc::host
