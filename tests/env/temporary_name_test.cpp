#include "env/temporary_name.h"

#include <gtest/gtest.h>

#include <string>

namespace sptdc {
namespace {

std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(TemporaryNameTest, TheTargetsNameWithProcessAndAttempt) {
  EXPECT_EQ(TemporaryNameBeside("K1ZZT.cbr", 1234, 0), "K1ZZT.cbr.1234-0.tmp");
  EXPECT_EQ(TemporaryNameBeside("Plugins\\SPTDC.ini", 4294967295ul, 99),
            "Plugins\\SPTDC.ini.4294967295-99.tmp");
  // 244 bytes and the suffix make the longest name that is not shortened.
  const std::string longest(244, 'K');
  EXPECT_EQ(TemporaryNameBeside("run/" + longest, 1234, 0), "run/" + longest + ".1234-0.tmp");
}

// A name of up to 255 bytes can exist on the file systems the plug-in meets;
// the temporary's name is no longer than the target's when the suffix would
// take it past that, its start kept, and cut only after an ASCII byte (so
// never inside a character of UTF-8 or of a double-byte code page). The
// folder stays as it is.
TEST(TemporaryNameTest, ALongNameIsShortenedToTheTargetsLength) {
  const struct {
    std::string folder;
    std::string name;
    std::string kept;  // of the name, before the suffix
  } cases[] = {
      {"", std::string(245, 'K'), std::string(234, 'K')},
      {"run/", std::string(251, 'K') + ".cbr", std::string(244, 'K')},
      {"Plugins\\", std::string(255, 'K'), std::string(244, 'K')},
      {std::string(300, 'd') + "/", std::string(255, 'K'), std::string(244, 'K')},
      // UTF-8 "e" with acute accents, cut back to the last ASCII byte.
      {"", std::string(240, 'K') + Repeated("\xC3\xA9", 7) + "x", std::string(240, 'K')},
      // Shift-JIS: a lead byte and a trail byte; a trail byte may be ASCII.
      {"", std::string(241, 'K') + Repeated("\x82\xA0", 7), std::string(241, 'K')},
      {"", std::string(242, 'K') + "\x82\x40" + std::string(11, 'x'), std::string(242, 'K') + "\x82\x40"},
      {"", std::string(300, '\xC3'), ""},
  };
  for (const auto& c : cases) {
    const std::string temporary = TemporaryNameBeside(c.folder + c.name, 1234, 0);
    EXPECT_EQ(temporary, c.folder + c.kept + ".1234-0.tmp") << c.name.size();
    EXPECT_LE(temporary.size() - c.folder.size(), c.name.size());
  }
}

}  // namespace
}  // namespace sptdc
