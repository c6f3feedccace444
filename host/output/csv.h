// csv.h - tables as RFC 4180 text for a spreadsheet: CR LF line ends, a
// field quoted where it holds a comma, a quote or a line end.
#pragma once

#include <string>
#include <vector>

namespace sptdc::host {

// One field as it stands in a row.
std::string CsvField(const std::string& text);

// The fields joined by commas, with the CR LF that ends the row.
std::string CsvRow(const std::vector<std::string>& fields);

}  // namespace sptdc::host
