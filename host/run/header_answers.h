// header_answers.h - the export's header answers given by name on the
// command line (--header KEY=VALUE), checked against the header's own field
// table and turned into the lines the header form reads when its answers
// come from standard input: one answer per field in table order, an empty
// line keeping the saved value, the SOAPBOX's lines ended by ".", then OK.
#pragma once

#include <string>
#include <vector>

#include "cabrillo/header_fields.h"

namespace sptdc::host {

struct HeaderAnswer {
  const HeaderField* field = nullptr;
  std::string value;  // a list's entry in the table's spelling
};

// Reads KEY=VALUE. KEY names a field of the header, letter case aside, by
// its Cabrillo tag (CATEGORY-POWER, EMAIL), the form's label (E-MAIL), its
// settings key (Category, Address_St_Prov) or its label with "_" for "-"
// (Category_Power). An empty VALUE empties the field. A list field takes one
// of its entries, letter case aside; a field that opens fixed and is written
// as answered (CATEGORY-MODE) takes only that value; only SOAPBOX takes
// several lines, separated by line breaks or by "\n". False with *error naming the field and what it allows.
bool ReadHeaderAnswer(const std::string& text, HeaderAnswer* answer, std::string* error);

// The form's input for these answers (a later answer for a field replaces
// an earlier one), confirmed by OK.
std::string HeaderFormInput(const std::vector<HeaderAnswer>& answers);

}  // namespace sptdc::host
