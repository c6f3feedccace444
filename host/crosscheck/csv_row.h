// csv_row.h - rows of the results' CSV files: RFC 4180, CR LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sptdc::host::crosscheck {

// Appends one row to a text, field by field; the row's CR LF follows when the
// object goes out of scope. A field holding a comma, a double quote, CR or LF
// is quoted, its double quotes doubled.
class CsvRow {
 public:
  explicit CsvRow(std::string* out) : out_(out) {}
  ~CsvRow() { out_->append("\r\n"); }
  CsvRow(const CsvRow&) = delete;
  CsvRow& operator=(const CsvRow&) = delete;

  CsvRow& Text(std::string_view text);
  CsvRow& Number(std::int64_t number);
  // The number, or an empty field when it is not set.
  CsvRow& NumberIf(bool set, std::int64_t number) { return set ? Number(number) : Text(""); }

 private:
  void Separate();

  std::string* out_;
  bool first_ = true;
};

}  // namespace sptdc::host::crosscheck
