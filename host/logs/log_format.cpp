/*
 * Tells a log's format from its head. Cabrillo's own test comes first, then signs of ADIF: a head
 * that is empty or blank, a first non-blank byte of '<' after any byte order mark, an <EOH> in any
 * letter case, or something shaped like a tag anywhere. When neither format fits, it names what
 * the text resembles, for the error message.
 */
#include "host/logs/log_format.h"

#include "host/logs/cabrillo_reader.h"
#include "util/ascii.h"

namespace sptdc::host {

namespace {

// An ADIF tag: "<", a name of letters, digits and underscores, ":" and a digit.
bool HasAdifTag(const std::string& head) {
  // Each '<' in the head is tried in turn until one starts a tag.
  for (std::size_t at = head.find('<'); at != std::string::npos; at = head.find('<', at + 1)) {
    std::size_t end = at + 1;
    while (end < head.size() && (IsAsciiLetter(head[end]) || IsAsciiDigit(head[end]) || head[end] == '_')) {
      ++end;
    }
    // The name needs at least one character, and a digit must follow the ':'. "<CALL:4>" counts,
    // while "<b>" and "<:5" do not. A ':' as the head's last byte does not count either.
    if (end > at + 1 && end + 1 < head.size() && head[end] == ':' && IsAsciiDigit(head[end + 1])) return true;
  }
  return false;
}

// Compares the start of each line, upper-cased. substr clips at the end, so a short last line
// simply fails to match.
bool HasLineStarting(const std::string& head, const std::string& upperStart) {
  std::size_t at = 0;
  for (;;) {
    if (UpperAscii(head.substr(at, upperStart.size())) == upperStart) return true;
    at = head.find('\n', at);
    if (at == std::string::npos) return false;
    ++at;
  }
}

}  // namespace

LogFormat DetectLogFormat(const std::string& head, std::string* lookalike) {
  // Cleared first, so a text left from an earlier call never shows.
  lookalike->clear();
  if (LooksLikeCabrillo(head)) return LogFormat::kCabrillo;
  std::size_t first = ByteOrderMarkLength(head);
  while (first < head.size() && IsAsciiWhiteSpace(head[first])) ++first;
  const std::string upper = UpperAscii(head);
  // A head with nothing but blanks counts as ADIF, a log without records.
  if (first == head.size() || head[first] == '<' || upper.find("<EOH>") != std::string::npos ||
      HasAdifTag(head)) {
    return LogFormat::kAdif;
  }
  // No text holds a NUL byte; in a log the reader names one where it stands.
  const std::size_t nul = head.find('\0');
  // A NUL byte is tested before the other likenesses, so a binary file is named as binary even
  // when it holds commas or "QSO:".
  if (nul != std::string::npos) {
    *lookalike = "a binary file, not a text (a NUL byte at offset " + std::to_string(nul) + ")";
  } else if (HasLineStarting(head, "QSO:")) {
    *lookalike = "Cabrillo without its START-OF-LOG: line";
  } else if (head.find(',') < head.find('\n') || head.find(';') < head.find('\n')) {
    *lookalike = "a CSV table";
  }
  return LogFormat::kUnknown;
}

}  // namespace sptdc::host
