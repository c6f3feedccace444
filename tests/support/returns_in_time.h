// For calls that could block on a planted FIFO (POSIX): the call runs in a
// child process (a GoogleTest death test) that an alarm ends after a few
// seconds, so a call that blocks fails its test instead of hanging the run.
// What the call changes on disk stays; what it changes in memory does not.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace sptdc::testing {

inline constexpr unsigned kSecondsBeforeBlocked = 10;

// Expects the call to return true, in time.
inline void ExpectTrueInTime(const std::function<bool()>& call) {
  EXPECT_EXIT(
      {
        ::alarm(kSecondsBeforeBlocked);
        std::_Exit(call() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace sptdc::testing
