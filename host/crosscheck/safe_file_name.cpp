/*
 * Turns calls read from logs into file names and gives every call its own report name.
 * SafeFileName keeps only letters, digits and "-", caps the length and prefixes Windows device
 * names. ReportFileNames then adds numeric suffixes, comparing names in upper case against a set
 * seeded with the index page's name.
 */
#include "host/crosscheck/safe_file_name.h"

#include <unordered_set>

#include "util/ascii.h"

namespace sptdc::host::crosscheck {

namespace {

constexpr std::size_t kLongestName = 64;

bool IsDeviceName(const std::string& name) {
  const std::string upper = UpperAscii(name);
  if (upper == "CON" || upper == "PRN" || upper == "AUX" || upper == "NUL") return true;
  // Example: "com3" upper-cases to "COM3" and matches, while "COM0" and "COM10" do not.
  return upper.size() == 4 && (upper.compare(0, 3, "COM") == 0 || upper.compare(0, 3, "LPT") == 0) &&
         upper[3] >= '1' && upper[3] <= '9';
}

}  // namespace

std::string SafeFileName(const std::string& call) {
  std::string name;
  for (char c : call) {
    // The cap counts output characters; input beyond 64 characters is ignored.
    if (name.size() == kLongestName) break;
    name.push_back(IsAsciiLetter(c) || IsAsciiDigit(c) || c == '-' ? c : '_');
  }
  if (name.empty() || IsDeviceName(name)) name.insert(name.begin(), '_');
  return name;
}

std::vector<std::string> ReportFileNames(const std::vector<std::string>& calls) {
  std::vector<std::string> names;
  // "index" is the results page's name (index.html beside the CALL.html pages).
  std::unordered_set<std::string> taken{"INDEX.TXT"};
  for (const std::string& call : calls) {
    const std::string base = SafeFileName(call);
    std::string name = base + ".txt";
    // Example: calls "ab" then "AB" give "ab.txt" and "AB-2.txt", and a call "index" gives
    // "index-2.txt".
    for (int n = 2; !taken.insert(UpperAscii(name)).second; ++n) {
      name = base + "-" + std::to_string(n) + ".txt";
    }
    names.push_back(name);
  }
  return names;
}

}  // namespace sptdc::host::crosscheck
