/*
 * Tests ReadIniValue and WriteIniValues on one settings file, kIni, in a temporary folder.
 * Table-driven cases pin reading to the Windows profile rules: case-blind names, trimming, one
 * pair of quotes stripped, the first match winning. Writing must change only the lines it needs,
 * refuse entries that would not read back, and leave everything untouched on failure. A successful
 * write replaces the file by rename and keeps its permissions. Links and FIFOs are neither read
 * nor written, and neither may make a call hang.
 */
#include "env/posix/ini_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/returns_in_time.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

using namespace std::string_literals;

// A relative name, so every file lands in the temporary folder that dir_ makes current.
const char kIni[] = "SPTDC.ini";
// No case file holds this text, so getting it back shows the default was used rather than an empty
// or found value.
const char kDefault[] = "<default>";

// Lists direct entries only; tests compare these sets to prove that no temporary or stray file was
// left behind.
std::set<std::string> FilesIn(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.insert(entry.path().filename().string());
  return names;
}

class IniFileTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;  // the current directory while the test runs
};

// One file content and one lookup; what labels a failing case in the output.
struct ReadCase {
  const char* what;
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
};

// Each case overwrites kIni completely, so no case sees the file of the one before.
TEST_F(IniFileTest, ReadsValuesAsWindowsDoes) {
  // Shows that a value of several thousand bytes comes back whole, not cut short.
  const std::string longValue(5000, 'x');
  // "[s]" names the same section as "[S]" because names ignore case. Only the first occurrence is
  // searched, so Name gives 1 and Club, found only in the repeat, gives the default.
  const std::string twoSections = "[S]\r\nName=1\r\n[T]\r\n[s]\r\nName=2\r\nClub=3\r\n";
  // Lines end only at LF, so a CR before it is dropped but a lone CR stays in the value. Quotes
  // are stripped only when one matching pair encloses the trimmed value.
  const ReadCase cases[] = {
      {"CR LF lines", "[Settings]\r\nName=Joe\r\nClub=YCCC\r\n", "Settings", "Club", "YCCC"},
      {"LF lines, no final line end", "[Settings]\nName=Joe\nClub=YCCC", "Settings", "Club", "YCCC"},
      {"names ignore case", "[sEtTiNgS]\r\nnAmE=Joe\r\n", "Settings", "Name", "Joe"},
      {"blanks around names and value", "  [ Settings ] \r\n\t Name \t=  Joe  Bloggs \t\r\n", "Settings",
       "Name", "Joe  Bloggs"},
      {"double quotes", "[S]\r\nName= \"  Joe  \" \r\n", "S", "Name", "  Joe  "},
      {"single quotes", "[S]\r\nName='x'\r\n", "S", "Name", "x"},
      {"only one pair of quotes", "[S]\r\nName=\"\"x\"\"\r\n", "S", "Name", "\"x\""},
      {"quotes that do not pair stay", "[S]\r\nName=\"x'\r\n", "S", "Name", "\"x'"},
      {"a lone quote stays", "[S]\r\nName=\"\r\n", "S", "Name", "\""},
      {"value after the first =", "[S]\r\nUrl = a=b==c\r\n", "S", "Url", "a=b==c"},
      {"an empty value is not the default", "[S]\r\nName=\r\n", "S", "Name", ""},
      {"a CR inside a line is part of it", "[S]\r\nName=x\ry\r\n", "S", "Name", "x\ry"},
      {"so is a CR that ends the file", "[S]\r\nName=x\r", "S", "Name", "x\r"},
      {"missing key", "[S]\r\nName=Joe\r\n", "S", "Club", kDefault},
      {"missing section", "[Other]\r\nName=Joe\r\n", "S", "Name", kDefault},
      {"key of a later section", "[S]\r\nA=1\r\n[Other]\r\nName=Joe\r\n", "S", "Name", kDefault},
      {"keys before any section", "Name=Joe\r\n[S]\r\nA=1\r\n", "S", "Name", kDefault},
      {"first of two sections", twoSections, "S", "Name", "1"},
      {"second section of a name not read", twoSections, "S", "Club", kDefault},
      {"first of two keys", "[S]\r\nName=1\r\nNAME=2\r\n", "S", "Name", "1"},
      {"comments, blanks and other lines skipped",
       "[S]\r\n;Name=1\r\n  ; Name=2\r\n\r\nName\r\n[T\r\n=3\r\nName=4\r\n", "S", "Name", "4"},
      {"a long value whole", "[S]\r\nSoapBox=" + longValue + "\r\n", "S", "SoapBox", longValue},
      {"garbage around", "\0\xff\xfe[\x01]\r\n[S]\r\n\0\0=\xff\r\n\x80\nName=Joe\r\n\xfe"s, "S", "Name",
       "Joe"},
      {"empty file", "", "S", "Name", kDefault},
      {"empty names never match", "[]\r\n=x\r\n", "", "", kDefault},
  };
  for (const ReadCase& c : cases) {
    testing::WriteFile(kIni, c.file);
    EXPECT_EQ(ReadIniValue(kIni, c.section, c.key, kDefault), c.expected) << c.what;
  }
}

// Three unreadable cases: no such file, a folder that does not exist, and a directory named like
// the file.
TEST_F(IniFileTest, UnreadableFileGivesTheDefault) {
  EXPECT_EQ(ReadIniValue("missing.ini", "S", "Name", kDefault), kDefault);
  EXPECT_EQ(ReadIniValue("Plugins/SPTDC.ini", "S", "Name", kDefault), kDefault);
  std::filesystem::create_directory("folder.ini");
  EXPECT_EQ(ReadIniValue("folder.ini", "S", "Name", kDefault), kDefault);
}

// When before is empty the case starts without a file.
struct WriteCase {
  const char* what;
  std::optional<std::string> before;  // none: no file
  const char* section;
  const char* key;
  const char* value;
  std::string after;
};

// Newly written lines always end in CRLF, even in a file using LF, as the empty-section case
// shows. A replaced line keeps its key's spelling, leading blanks and line end, but loses the old
// value's trailing blanks.
TEST_F(IniFileTest, WritesOnlyTheLinesItMust) {
  const WriteCase cases[] = {
      {"new file", std::nullopt, "Settings", "Name", "Joe", "[Settings]\r\nName=Joe\r\n"},
      {"empty file", "", "Settings", "Name", "Joe", "[Settings]\r\nName=Joe\r\n"},
      {"replace keeps the name, the blanks, the line end and the other lines",
       "; saved\n[settings]\n  name = Old  \nClub=X\n", "Settings", "Name", "New",
       "; saved\n[settings]\n  name = New\nClub=X\n"},
      {"replace on a last line without line end", "[S]\r\nName=Old", "S", "Name", "New", "[S]\r\nName=New"},
      {"replace an empty value", "[S]\r\nName=\r\nA=1\r\n", "S", "Name", "New", "[S]\r\nName=New\r\nA=1\r\n"},
      {"new key after the section's last key", "[S]\r\nA=1\r\n; of T\r\n\r\n[T]\r\nB=2\r\n", "S", "Name",
       "Joe", "[S]\r\nA=1\r\nName=Joe\r\n; of T\r\n\r\n[T]\r\nB=2\r\n"},
      {"new key in an empty section", "[T]\nB=2\n[S]\n[U]\n", "S", "Name", "Joe",
       "[T]\nB=2\n[S]\nName=Joe\r\n[U]\n"},
      {"new key after a header without line end", "[S]", "S", "Name", "Joe", "[S]\r\nName=Joe\r\n"},
      {"new key after a last key without line end", "[S]\r\nA=1", "S", "Name", "Joe",
       "[S]\r\nA=1\r\nName=Joe\r\n"},
      {"new key after a last key ending in a CR", "[S]\r\nA=1\r", "S", "Name", "Joe",
       "[S]\r\nA=1\r\r\nName=Joe\r\n"},
      {"new section after keys before any section", "A=1", "S", "Name", "Joe", "A=1\r\n[S]\r\nName=Joe\r\n"},
      {"first of two sections", "[S]\r\nA=1\r\n[s]\r\nName=Old\r\n", "S", "Name", "Joe",
       "[S]\r\nA=1\r\nName=Joe\r\n[s]\r\nName=Old\r\n"},
      {"first of two keys", "[S]\r\nName=1\r\nName=2\r\n", "S", "Name", "Joe",
       "[S]\r\nName=Joe\r\nName=2\r\n"},
      {"value written as it is", std::nullopt, "S", "Url", " \"a=b\" ", "[S]\r\nUrl= \"a=b\" \r\n"},
      {"garbage kept", "\0\xff\r\n[S]\r\n\x01\x02\n\r\n Name=Old\r\r\n\xfe\x80"s, "S", "Name", "New",
       "\0\xff\r\n[S]\r\n\x01\x02\n\r\n Name=New\r\n\xfe\x80"s},
  };
  for (const WriteCase& c : cases) {
    // Removing first ensures that cases with no before really start without a file.
    std::filesystem::remove(kIni);
    if (c.before) testing::WriteFile(kIni, *c.before);
    EXPECT_TRUE(WriteIniValues(kIni, c.section, {{c.key, c.value}})) << c.what;
    EXPECT_EQ(testing::ReadFile(kIni), c.after) << c.what;
  }
}

// All values go into one section one write after another, so each write must keep the keys before
// it; the lowercase "settings" read also checks case-blind matching. The text "<CR><LF>" is
// literal, not a line break.
TEST_F(IniFileTest, WrittenValuesReadBack) {
  // Blanks around a value and one pair of enclosing quotes are lost, as with
  // the Windows profile functions.
  const struct {
    const char* key;
    std::string value;
    std::string readBack;
  } values[] = {
      {"Name", "Joe Bloggs", "Joe Bloggs"},
      {"Url", "a=b", "a=b"},
      {"SoapBox", "line<CR><LF>" + std::string(3000, 'x'), "line<CR><LF>" + std::string(3000, 'x')},
      {"Empty", "", ""},
      {"Spaced", "  x  ", "x"},
      {"Quoted", "'x'", "x"},
  };
  // Stops at the first failed write, since the reads after it would show nothing useful.
  for (const auto& v : values) ASSERT_TRUE(WriteIniValues(kIni, "Settings", {{v.key, v.value}}));
  for (const auto& v : values)
    EXPECT_EQ(ReadIniValue(kIni, "settings", v.key, kDefault), v.readBack) << v.key;
}

// Refused: a line break in any field, "=" in a key, "]" in a section, empty names, edge blanks
// that trimming would lose, and a key starting with ";" or "[" that a reader would take as a
// comment or header.
TEST_F(IniFileTest, RefusesEntriesThatWouldNotReadBack) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } refused[] = {
      {"S", "Name", "two\r\nlines"}, {"S", "Name", "a\nb"}, {"S", "Name", "a\rb"}, {"S", "A=B", "x"},
      {"S]", "Name", "x"},           {"", "Name", "x"},     {"S", "", "x"},        {"S", " Name", "x"},
      {"S ", "Name", "x"},           {"S", ";Name", "x"},   {"S", "[Name", "x"},   {"S\n", "Name", "x"},
  };
  // Each entry is tried once with no file and once with this file; neither run may create or
  // change anything.
  const std::string before = "[S]\r\nName=Old\r\n";
  for (const auto& r : refused) {
    std::filesystem::remove(kIni);
    EXPECT_FALSE(WriteIniValues(kIni, r.section, {{r.key, r.value}})) << r.section << "/" << r.key;
    EXPECT_FALSE(std::filesystem::exists(kIni)) << r.section << "/" << r.key;
    testing::WriteFile(kIni, before);
    EXPECT_FALSE(WriteIniValues(kIni, r.section, {{r.key, r.value}})) << r.section << "/" << r.key;
    EXPECT_EQ(testing::ReadFile(kIni), before) << r.section << "/" << r.key;
  }
}

// A failure must leave no file and no created folder behind.
TEST_F(IniFileTest, FailedWriteLeavesEverythingAsItWas) {
  EXPECT_FALSE(WriteIniValues("Plugins/SPTDC.ini", "Settings", {{"Name", "Joe"}}));
  // Shows that neither the missing Plugins folder nor a temporary file was created.
  EXPECT_TRUE(FilesIn(".").empty());

  std::filesystem::create_directory("folder.ini");
  EXPECT_FALSE(WriteIniValues("folder.ini", "Settings", {{"Name", "Joe"}}));

  // A write-protected file stays as it is, also for root.
  testing::WriteFile(kIni, "[Settings]\r\nName=Old\r\n");
  // Asserted, because if the mode did not change, the refusal below would prove nothing.
  ASSERT_EQ(::chmod(kIni, 0444), 0);
  EXPECT_FALSE(WriteIniValues(kIni, "Settings", {{"Name", "Joe"}}));
  EXPECT_EQ(testing::ReadFile(kIni), "[Settings]\r\nName=Old\r\n");
  // Only these two entries remain, so no failed attempt left a temporary file.
  EXPECT_EQ(FilesIn("."), (std::set<std::string>{kIni, "folder.ini"}));
}

TEST_F(IniFileTest, ReplacesTheFileByRenameAndKeepsItsPermissions) {
  testing::WriteFile(kIni, "[Settings]\r\nName=Old\r\n");
  ASSERT_EQ(::chmod(kIni, 0640), 0);
  // A second name of the old file still shows the old content afterwards:
  // the new content went to a new file, not into the old one.
  ASSERT_EQ(::link(kIni, "old.ini"), 0);
  // A hard link, old.ini, still names the old file, so it shows whether the write replaced the
  // file or wrote into it.
  ASSERT_TRUE(WriteIniValues(kIni, "Settings", {{"Name", "New"}}));
  EXPECT_EQ(testing::ReadFile(kIni), "[Settings]\r\nName=New\r\n");
  EXPECT_EQ(testing::ReadFile("old.ini"), "[Settings]\r\nName=Old\r\n");
  // A successful replacement leaves no temporary file beside the result.
  EXPECT_EQ(FilesIn("."), (std::set<std::string>{kIni, "old.ini"}));
  // A file of the old temporary name is the operator's: it stays as it was.
  testing::WriteFile(kIni + ".tmp"s, "mine");
  // Succeeds although kIni.tmp exists, so the temporary file must use another name.
  ASSERT_TRUE(WriteIniValues(kIni, "Settings", {{"Name", "Newer"}}));
  EXPECT_EQ(testing::ReadFile(kIni + ".tmp"s), "mine");
  struct stat status;
  ASSERT_EQ(::stat(kIni, &status), 0);
  // The mask 07777 removes the file-type bits and keeps the permission and special bits.
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

// Three pairs go in one call; the middle one has a line break and is left out, yet the other two
// are stored in one replacement and the call returns false.
TEST_F(IniFileTest, SeveralValuesAreStoredTogetherAndAnUnstorableOneIsLeftOut) {
  testing::WriteFile(kIni, "[Settings]\r\nName=Old\r\n");
  ASSERT_EQ(::link(kIni, "old.ini"), 0);
  EXPECT_FALSE(WriteIniValues(kIni, "Settings", {{"Name", "New"}, {"Club", "two\nlines"}, {"Email", "a@b"}}));
  // Name is replaced in place and Email, new, is added after it; Club never appears.
  EXPECT_EQ(testing::ReadFile(kIni), "[Settings]\r\nName=New\r\nEmail=a@b\r\n");
  // The linked old name keeps its old content, so all changes went into one new file.
  EXPECT_EQ(testing::ReadFile("old.ini"), "[Settings]\r\nName=Old\r\n");
  EXPECT_EQ(FilesIn("."), (std::set<std::string>{kIni, "old.ini"}));
}

// A settings file that is a link is neither read (its target's values would
// reach the Cabrillo header) nor replaced (its target's content would be
// copied into a new file of the target's mode); a FIFO makes neither wait.
TEST_F(IniFileTest, ALinkOrAFifoIsNotASettingsFile) {
  namespace fs = std::filesystem;
  // The target holds a Settings section, so any value read through a link would show as "Secret"
  // instead of the default.
  testing::WriteFile("secret", "[Settings]\r\nName=Secret\r\n");
  ASSERT_EQ(::chmod("secret", 0600), 0);
  fs::create_directory("Plugins");
  fs::create_symlink("../secret", "Plugins/link.ini");
  // The link points at a name that does not exist; writing through it would create "created".
  fs::create_symlink("../created", "Plugins/dangling.ini");
  // Opening a FIFO for reading blocks until a writer appears, so a reader that opened it would
  // hang.
  ASSERT_EQ(::mkfifo("Plugins/fifo.ini", 0600), 0);
  const std::set<std::string> before = FilesIn("Plugins");
  // Each call runs under ExpectTrueInTime, so a hang fails the test instead of stalling it.
  for (const std::string name : {"link.ini", "dangling.ini", "fifo.ini"}) {
    const std::string path = "Plugins/" + name;
    testing::ExpectTrueInTime(
        [&path] { return ReadIniValue(path, "Settings", "Name", kDefault) == kDefault; });
    testing::ExpectTrueInTime([&path] { return !WriteIniValues(path, "Settings", {{"Name", "New"}}); });
    // Unchanged means no link was replaced by a regular file and no temporary file remains.
    EXPECT_EQ(FilesIn("Plugins"), before) << name;
  }
  EXPECT_TRUE(fs::is_symlink("Plugins/link.ini"));
  EXPECT_TRUE(fs::is_fifo("Plugins/fifo.ini"));
  EXPECT_EQ(testing::ReadFile("secret"), "[Settings]\r\nName=Secret\r\n");
  EXPECT_FALSE(fs::exists("created"));
}

TEST_F(IniFileTest, HugeAndGarbageFilesAreReadAndKept) {
  // One line of 32 MiB; and many lines that an unbounded search for "]" or
  // "=" would scan to the end of the file, one after the other.
  const std::string hugeValue(32u << 20, 'v');
  testing::WriteFile(kIni, "[S]\nA=" + hugeValue);
  EXPECT_EQ(ReadIniValue(kIni, "S", "A", kDefault), hugeValue);
  std::string manyLines;
  // 500,000 repeats make 2,000,000 bytes; every "[" line lacks "]" and every "x" line lacks "=".
  for (int i = 0; i < 500000; ++i) manyLines += "[\nx\n";
  testing::WriteFile(kIni, manyLines + "[S]\nName=Joe");
  EXPECT_EQ(ReadIniValue(kIni, "S", "Name", kDefault), "Joe");

  // A fixed seed gives the same garbage on every run, so a failure can be reproduced.
  std::mt19937 random(7);
  std::string garbage(1u << 20, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  testing::WriteFile(kIni, garbage);
  // Expects that these seeded bytes hold no Settings section with a Name key.
  EXPECT_EQ(ReadIniValue(kIni, "Settings", "Name", kDefault), kDefault);
  ASSERT_TRUE(WriteIniValues(kIni, "Settings", {{"Name", "Joe"}}));
  // A final LF already ends the last line, so nothing is added; otherwise CRLF comes first, as in
  // the case of a last line without a line end.
  const std::string lineEnd = garbage.back() == '\n' ? "" : "\r\n";
  // All garbage bytes are kept exactly, with the new section appended after them.
  EXPECT_EQ(testing::ReadFile(kIni), garbage + lineEnd + "[Settings]\r\nName=Joe\r\n");
}

}  // namespace
}  // namespace sptdc
