// csv_row.h - rows of the results' CSV files: RFC 4180, CR LF line ends.
#pragma once

#include <string>
#include <vector>

namespace sptdc::host::crosscheck {

// Appends the fields as one row: a field holding a comma, a double quote, CR
// or LF is quoted, its double quotes doubled.
void AppendCsvRow(const std::vector<std::string>& fields, std::string* out);

}  // namespace sptdc::host::crosscheck
