/*
 * Tests the call comparison used by the cross-check. OneEditApart is true when two calls differ by
 * one changed, added or removed character, or by two neighbouring characters swapped, and false
 * for equal calls. The test runs each pair both ways round. CallNeighbours is built from a list of
 * own calls, and LogsNear returns the positions of every call in that list that is one edit from a
 * given call, in ascending order.
 */
#include "host/crosscheck/call_neighbours.h"

#include <gtest/gtest.h>

namespace sptdc::host::crosscheck {

namespace {

TEST(CrossCheckCallNeighboursTest, OneEditApart) {
  const struct {
    const char* a;
    const char* b;
    bool near;
  } cases[] = {
      {"DL1BB", "DL1BC", true},   // changed
      {"DL1BB", "LD1BB", true},   // neighbours swapped
      {"DL1BB", "DL1BBB", true},  // added at the end
      {"DL1BB", "DLX1BB", true},  // added inside
      {"DL1BB", "L1BB", true},    // removed at the front
      {"DL1BB", "DL1BB", false},  // equal
      {"DL1BB", "DL2BC", false},  // two changed
      {"DL1BB", "D1LBB", true},   // swapped inside
      {"DL1BB", "B1LDB", false},  // swapped far apart
      {"DL1BB", "DL1", false},    // two removed
      {"K1AA", "K1AAA", true},   {"", "K", true}, {"AB", "BA", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OneEditApart(c.a, c.b), c.near) << c.a << " " << c.b;
    EXPECT_EQ(OneEditApart(c.b, c.a), c.near) << c.b << " " << c.a;
  }
}

TEST(CrossCheckCallNeighboursTest, FindsEveryOwnCallOneEditAway) {
  const std::vector<std::string> calls = {"DL1BB", "K1AA", "DL1BC", "G3CC", "DL1B", "LD1BB"};
  const CallNeighbours neighbours(calls);
  // DL1BB itself at position 0 is left out because equal calls are not near. DL1BC, DL1B and LD1BB
  // at 2, 4 and 5 are each one edit away.
  EXPECT_EQ(neighbours.LogsNear("DL1BB"), (std::vector<std::size_t>{2, 4, 5}));
  // DL1BX is one change from DL1BB and DL1BC, and DL1B becomes DL1BX with one character added.
  EXPECT_EQ(neighbours.LogsNear("DL1BX"), (std::vector<std::size_t>{0, 2, 4}));
  EXPECT_EQ(neighbours.LogsNear("K1AAB"), (std::vector<std::size_t>{1}));
  // With no call one edit away, the result is empty.
  EXPECT_TRUE(neighbours.LogsNear("W9ZZZ").empty());
}

}  // namespace

}  // namespace sptdc::host::crosscheck
