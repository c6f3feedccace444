/*
 * Tests FindFileVersion and ReadFileVersion on PE executables built as fixtures, in both PE32 and
 * PE32+ form. The fixed file version must be read from intact images. A damaged copy, an
 * unreadable file or a cut prefix must yield none, and a call must never hang on a FIFO. LayoutOf
 * walks the PE headers to find where each damaged field lies, and the damage lambdas patch those
 * offsets with Put16 and Put32. Text turns a result into "a.b.c.d" or "none" for comparison and
 * failure messages.
 */
#include "env/posix/pe_version.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/returns_in_time.h"
#include "support/temp_dir.h"

namespace sptdc {
namespace {

// Executables built by the test build with MinGW-w64 and windres.
const std::string kFixtures = SPTDC_PE_FIXTURE_DIR;

// Uses EXPECT rather than ASSERT because the helper returns a value; an empty result marks a
// missing fixture.
std::string Fixture(const std::string& name) {
  std::string bytes = testing::ReadFile(kFixtures + "/" + name + ".exe");
  EXPECT_FALSE(bytes.empty()) << name;
  return bytes;
}

// Formats the four fields with dots, or returns "none", so one string comparison checks both
// presence and value.
std::string Text(const std::optional<FileVersion>& version) {
  if (!version) return "none";
  return std::to_string(version->major) + "." + std::to_string(version->minor) + "." +
         std::to_string(version->build) + "." + std::to_string(version->revision);
}

// Reads a copy of exactly the given size, so that a read past its end shows
// in the sanitizer and valgrind runs.
std::optional<FileVersion> VersionOfBytes(const std::string& bytes, std::size_t size) {
  // Requires size not to exceed bytes.size().
  std::vector<std::uint8_t> copy(bytes.begin(), bytes.begin() + size);
  return FindFileVersion(copy.data(), copy.size());
}

// Where the fields that the damaged copies change lie in a fixture, found
// with the PE layout (so that the tests do not hard-code one linker's output).
std::uint32_t U32(const std::string& b, std::size_t at) {
  // Reads little-endian. The top byte is widened to 32 bits before the shift by 24, because a
  // uint8_t promotes to int and a byte of 128 or more would reach the sign bit.
  return static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1]) << 8 |
         static_cast<std::uint8_t>(b[at + 2]) << 16 |
         static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[at + 3])) << 24;
}
std::uint16_t U16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(b[at]) | static_cast<std::uint8_t>(b[at + 1])
                                                                           << 8);
}
// Writes v little-endian; the char cast keeps the low eight bits of each shift.
void Put32(std::string& b, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}
void Put16(std::string& b, std::size_t at, std::uint16_t v) {
  for (int i = 0; i < 2; ++i) b[at + i] = static_cast<char>(v >> (8 * i));
}

// File offsets of the fields, not RVAs; zero in rsrcSection or versionTypeEntry means not found.
struct Layout {
  std::size_t coffHeader;
  std::size_t optionalHeader;
  std::uint16_t magic;
  std::size_t directoryCount;     // NumberOfRvaAndSizes
  std::size_t resourceDirectory;  // data directory 2
  std::size_t rsrcSection;        // the section header of ".rsrc"
  std::size_t resourceRoot;       // the root resource directory in the file
  std::size_t versionTypeEntry;   // its entry for RT_VERSION
  std::size_t dataEntry;          // of the version's first name and language
  std::size_t key;                // "VS_VERSION_INFO" in UTF-16
  std::size_t signature;          // 0xFEEF04BD
};

// Follows the PE/COFF layout and expects an intact fixture; the EXPECT checks flag a fixture these
// assumptions do not fit.
Layout LayoutOf(const std::string& b) {
  Layout l{};
  // The DOS header field at 0x3C gives the offset of the 4-byte "PE\0\0" signature; the COFF
  // header follows it.
  l.coffHeader = U32(b, 0x3C) + 4;
  // The COFF file header is 20 bytes long.
  l.optionalHeader = l.coffHeader + 20;
  l.magic = U16(b, l.optionalHeader);
  // NumberOfRvaAndSizes sits 108 bytes into a PE32+ optional header and 92 into a PE32 one.
  l.directoryCount = l.optionalHeader + (l.magic == 0x20B ? 108 : 92);
  // Skips the 4-byte count and two 8-byte directory entries to reach entry 2, the resource
  // directory.
  l.resourceDirectory = l.directoryCount + 4 + 2 * 8;
  // The section table starts after the optional header, whose size is the COFF field at offset 16.
  const std::size_t sections = l.optionalHeader + U16(b, l.coffHeader + 16);
  // The COFF field at offset 2 counts the sections; each header is 40 bytes and starts with its
  // name, matched here with its NUL.
  for (std::size_t i = 0; i < U16(b, l.coffHeader + 2); ++i) {
    if (b.compare(sections + 40 * i, 6, ".rsrc\0", 6) == 0) l.rsrcSection = sections + 40 * i;
  }
  EXPECT_NE(l.rsrcSection, 0u);
  // VirtualAddress (offset 12) must equal the resource directory's RVA, so the tree starts at
  // PointerToRawData (offset 20).
  EXPECT_EQ(U32(b, l.rsrcSection + 12), U32(b, l.resourceDirectory));  // the tree opens .rsrc
  l.resourceRoot = U32(b, l.rsrcSection + 20);
  // A resource directory has a 16-byte header whose fields at 12 and 14 count named and ID
  // entries; 8-byte entries follow.
  const std::size_t entries = U16(b, l.resourceRoot + 12) + U16(b, l.resourceRoot + 14);
  for (std::size_t i = 0; i < entries; ++i) {
    if (U32(b, l.resourceRoot + 16 + 8 * i) == 16) l.versionTypeEntry = l.resourceRoot + 16 + 8 * i;
  }
  EXPECT_NE(l.versionTypeEntry, 0u);
  // With the high bit masked off, an entry's second field gives its subdirectory's offset from the
  // root. Offset +20 is the first entry's second field, so the first name and language are taken.
  const std::size_t names = l.resourceRoot + (U32(b, l.versionTypeEntry + 4) & 0x7FFFFFFF);
  const std::size_t languages = l.resourceRoot + (U32(b, names + 20) & 0x7FFFFFFF);
  l.dataEntry = l.resourceRoot + U32(b, languages + 20);
  // Given an explicit length because the UTF-16 text holds NULs: 15 characters and a terminator
  // make 32 bytes.
  const std::string key("V\0S\0_\0V\0E\0R\0S\0I\0O\0N\0_\0I\0N\0F\0O\0\0\0", 32);
  l.key = b.find(key);
  // The signature bytes in little-endian order; the first occurrence in the file is taken.
  l.signature = b.find("\xBD\x04\xEF\xFE");
  EXPECT_NE(l.key, std::string::npos);
  EXPECT_NE(l.signature, std::string::npos);
  return l;
}

TEST(PeVersionTest, ReadsTheFixedFileVersionOfBothFormats) {
  const struct {
    const char* name;
    std::uint16_t magic;  // 0x20B PE32+, 0x10B PE32
    const char* version;
  } cases[] = {
      {"version_2_19_x64", 0x20B, "2.19.0.0"}, {"version_3_1_5_7_x64", 0x20B, "3.1.5.7"},
      {"version_2_19_x86", 0x10B, "2.19.0.0"}, {"version_3_1_5_7_x86", 0x10B, "3.1.5.7"},
      {"no_version_x64", 0x20B, "none"},       {"no_resources_x64", 0x20B, "none"},
  };
  for (const auto& c : cases) {
    const std::string bytes = Fixture(c.name);
    ASSERT_GT(bytes.size(), 0x40u) << c.name;
    // The optional header starts 24 bytes after the PE offset (4 signature bytes plus a 20-byte
    // COFF header); its magic confirms each fixture's format.
    EXPECT_EQ(U16(bytes, U32(bytes, 0x3C) + 24), c.magic) << c.name;
    EXPECT_EQ(Text(ReadFileVersion(kFixtures + "/" + c.name + ".exe")), c.version) << c.name;
  }
}

TEST(PeVersionTest, DamagedFilesGiveNoVersion) {
  testing::TempDir dir;
  using Damage = std::function<void(std::string&, const Layout&)>;
  // The version-type damage sets the subdirectory flag with offset 0, making the tree loop back to
  // its root. Changing byte 28 of the key changes the last letter of "INFO".
  const struct {
    const char* what;
    Damage damage;
  } damages[] = {
      {"cut in the headers", [](std::string& b, const Layout&) { b.resize(0x100); }},
      {"cut in the version block", [](std::string& b, const Layout& l) { b.resize(l.signature + 20); }},
      {"no DOS signature", [](std::string& b, const Layout&) { b[0] = 'X'; }},
      {"PE header beyond the end", [](std::string& b, const Layout&) { Put32(b, 0x3C, 0xFFFFFFF0); }},
      {"unknown optional header", [](std::string& b, const Layout& l) { Put16(b, l.optionalHeader, 0x999); }},
      {"no resource data directory", [](std::string& b, const Layout& l) { Put32(b, l.directoryCount, 2); }},
      {"optional header beyond the end",
       [](std::string& b, const Layout& l) { Put16(b, l.coffHeader + 16, 0xFFFF); }},
      {"section table beyond the end",
       [](std::string& b, const Layout& l) { Put16(b, l.coffHeader + 2, 0xFFFF); }},
      {"resource directory outside every section",
       [](std::string& b, const Layout& l) { Put32(b, l.resourceDirectory, 0xFFFFFF00); }},
      {"resource section's data beyond the end",
       [](std::string& b, const Layout& l) { Put32(b, l.rsrcSection + 20, 0xFFFFFF00); }},
      {"resource section's data too short for the tree",
       [](std::string& b, const Layout& l) { Put32(b, l.rsrcSection + 16, 8); }},
      {"more root entries than bytes",
       [](std::string& b, const Layout& l) { Put16(b, l.resourceRoot + 14, 0xFFFF); }},
      {"version type leading back to the root",
       [](std::string& b, const Layout& l) { Put32(b, l.versionTypeEntry + 4, 0x80000000); }},
      {"version data outside every section",
       [](std::string& b, const Layout& l) { Put32(b, l.dataEntry, 0xFFFFFF00); }},
      {"version data larger than its section",
       [](std::string& b, const Layout& l) { Put32(b, l.dataEntry + 4, 0x00FFFFFF); }},
      {"another key", [](std::string& b, const Layout& l) { b[l.key + 28] = 'X'; }},
      {"no fixed info signature", [](std::string& b, const Layout& l) { b[l.signature] ^= 1; }},
  };
  // Both formats, because the optional header, and with it every later offset, differs between
  // them.
  for (const char* name : {"version_2_19_x64", "version_2_19_x86"}) {
    const std::string good = Fixture(name);
    const Layout layout = LayoutOf(good);
    testing::WriteFile("good.exe", good);
    ASSERT_EQ(Text(ReadFileVersion("good.exe")), "2.19.0.0") << name;
    for (const auto& d : damages) {
      std::string bad = good;
      d.damage(bad, layout);
      testing::WriteFile("bad.exe", bad);
      EXPECT_EQ(Text(ReadFileVersion("bad.exe")), "none") << name << ": " << d.what;
    }
  }
}

TEST(PeVersionTest, FilesThatAreNoExecutableGiveNoVersion) {
  testing::TempDir dir;
  std::mt19937 random(11);
  std::string garbage(1 << 16, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  std::string dosOnly = garbage;
  // The "MZ" start passes the DOS signature check, so this file must be rejected further in.
  dosOnly.replace(0, 2, "MZ");

  const struct {
    const char* name;
    std::string bytes;
  } files[] = {{"empty.exe", ""},
               {"garbage.exe", garbage},
               {"dos_only.exe", dosOnly},
               {"text.exe", "MZ but just some text\r\n"}};
  for (const auto& f : files) {
    testing::WriteFile(f.name, f.bytes);
    EXPECT_EQ(Text(ReadFileVersion(f.name)), "none") << f.name;
  }
  EXPECT_EQ(Text(ReadFileVersion("missing.exe")), "none");
  std::filesystem::create_directory("folder.exe");
  EXPECT_EQ(Text(ReadFileVersion("folder.exe")), "none");
  // A FIFO gives none at once instead of waiting for a writer.
  ASSERT_EQ(::mkfifo("fifo.exe", 0600), 0);
  // ExpectTrueInTime turns a blocking open into a failure instead of a stalled test.
  testing::ExpectTrueInTime([] { return !ReadFileVersion("fifo.exe"); });
  // A link is read as the file it names: an installed host may be one.
  testing::WriteFile("real.exe", Fixture("version_2_19_x64"));
  std::filesystem::create_symlink("real.exe", "link.exe");
  // Unlike the settings file, a link is followed here.
  EXPECT_EQ(Text(ReadFileVersion("link.exe")), "2.19.0.0");
}

TEST(PeVersionTest, EveryCutGivesTheVersionOrNothing) {
  // Cut anywhere, a file never yields another version than its own, and
  // yields none while the fixed info is incomplete.
  for (const char* name : {"version_2_19_x64", "version_2_19_x86"}) {
    const std::string bytes = Fixture(name);
    // VS_FIXEDFILEINFO is 52 bytes and starts at its signature, so any shorter prefix lacks part
    // of it.
    const std::size_t fixedInfoEnd = LayoutOf(bytes).signature + 52;
    // Tries every prefix length from 0, each as an exact-size copy.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
      const std::string version = Text(VersionOfBytes(bytes, size));
      if (size < fixedInfoEnd) {
        ASSERT_EQ(version, "none") << name << " cut to " << size;
      } else {
        // Past that point a prefix may still give none, for example when the section data is cut,
        // but never another version.
        ASSERT_TRUE(version == "none" || version == "2.19.0.0") << name << " cut to " << size;
      }
    }
    // The loop stops one byte short, so the whole file is checked here.
    EXPECT_EQ(Text(VersionOfBytes(bytes, bytes.size())), "2.19.0.0") << name;
  }
}

}  // namespace
}  // namespace sptdc
