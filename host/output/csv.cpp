/*
 * Turns cells into RFC 4180 fields and rows: CsvField marks a formula-like cell as text with a
 * leading quote and only then quotes the field where needed, and CsvRow joins the fields.
 */
#include "host/output/csv.h"

namespace sptdc::host {

std::string CsvField(const std::string& cell) {
  const bool formula = !cell.empty() && std::string("=+-@").find(cell[0]) != std::string::npos;
  const std::string text = formula ? "'" + cell : cell;
  // The added apostrophe is not a quoting character, so "=1" comes out as '=1 with no double
  // quotes.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    // Each double quote is doubled, so a"b becomes "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string CsvRow(const std::vector<std::string>& fields) {
  std::string row;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) row += ',';
    row += CsvField(fields[i]);
  }
  return row + "\r\n";
}

}  // namespace sptdc::host
