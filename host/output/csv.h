// csv.h - tables as RFC 4180 text for a spreadsheet: CR LF line ends, a
// field quoted where it holds a comma, a quote or a line end. A cell that
// begins with =, +, - or @, which a spreadsheet would run as a formula (a
// call of "=HYPERLINK(...)"), begins with a single quote instead, the usual
// mark of a text cell.
#pragma once

#include <string>
#include <vector>

namespace sptdc::host {

// One field as it stands in a row.
std::string CsvField(const std::string& text);

// The fields joined by commas, with the CR LF that ends the row.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace sptdc::host
