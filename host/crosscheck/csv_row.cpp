/*
 * Appends CSV fields to the row's text with a comma before every field but the first, quoting only
 * a field that needs it.
 */
#include "host/crosscheck/csv_row.h"

namespace sptdc::host::crosscheck {

void CsvRow::Separate() {
  if (!first_) out_->push_back(',');
  first_ = false;
}

CsvRow& CsvRow::Text(std::string_view text) {
  Separate();
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out_->append(text);
    return *this;
  }
  out_->push_back('"');
  for (char c : text) {
    // A double quote is doubled, so a"b becomes "a""b".
    if (c == '"') out_->push_back('"');
    out_->push_back(c);
  }
  out_->push_back('"');
  return *this;
}

CsvRow& CsvRow::Number(std::int64_t number) {
  Separate();
  out_->append(std::to_string(number));
  return *this;
}

}  // namespace sptdc::host::crosscheck
