// qso_csv.h - the rows as CSV (csv.h): a header row, then one row per QSO.
#pragma once

#include <cstdio>
#include <vector>

#include "host/output/qso_rows.h"

namespace sptdc::host {

void PrintQsoCsv(const std::vector<QsoRow>& rows, std::FILE* out);

}  // namespace sptdc::host
