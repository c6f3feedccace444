/*
 * Checks Printable, which makes text fit to show. With true, well-formed printable UTF-8 stays as
 * it is. Control bytes, C1 controls, the right-to-left override and every malformed byte become
 * \xHH escapes, one per byte. With false, every byte outside printable ASCII is escaped.
 */
#include "host/output/printable.h"

#include <gtest/gtest.h>

namespace sptdc::host {

namespace {

TEST(PrintableTest, KeepsUtf8OnlyWhereTheUserTextsAreUtf8) {
  const struct {
    const char* text;
    const char* utf8;
    const char* other;
  } cases[] = {
      {"\xC5\x81\xC3\xB3"
       "d\xC5\xBA.adi",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA.adi",
       "\\xC5\\x81\\xC3\\xB3d\\xC5\\xBA.adi"},
      {"\xF0\x9F\x93\xBB", "\xF0\x9F\x93\xBB", "\\xF0\\x9F\\x93\\xBB"},  // a 4-byte character
      {"a\nb\x7F", "a\\x0Ab\\x7F", "a\\x0Ab\\x7F"},                      // control bytes
      {"\xC2\x85", "\\xC2\\x85", "\\xC2\\x85"},                          // a C1 control
      {"a\xE2\x80\xAE"
       "b",
       "a\\xE2\\x80\\xAEb", "a\\xE2\\x80\\xAEb"},                            // a right-to-left override
      {"\xC0\xAF", "\\xC0\\xAF", "\\xC0\\xAF"},                              // overlong
      {"\xED\xA0\x80", "\\xED\\xA0\\x80", "\\xED\\xA0\\x80"},                // a surrogate
      {"\xC3", "\\xC3", "\\xC3"},                                            // cut short
      {"\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80", "\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
      {"\xFF\x01", "\\xFF\\x01", "\\xFF\\x01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // A newline is escaped in both modes, so it cannot break the output.
    EXPECT_EQ(Printable(c.text, true), c.utf8);
    // In this mode even well-formed multi-byte characters are escaped byte by byte.
    EXPECT_EQ(Printable(c.text, false), c.other);
  }
}

}  // namespace

}  // namespace sptdc::host
