// qso_table.h - the rows as the operator reads them on a terminal.
#pragma once

#include <cstdio>
#include <vector>

#include "host/output/qso_rows.h"

namespace sptdc::host {

// A head line, one line per row (with a note after the verdict where some
// row has one), then the longest QSO.
void PrintQsoTable(const std::vector<QsoRow>& rows, std::FILE* out);

}  // namespace sptdc::host
