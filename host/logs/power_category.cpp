/*
 * Maps a power category to its name, the rules' multiplier text and the claimed score. One table
 * feeds all of these. ClaimedScore keeps each multiplier as a fraction, so a half rounds exactly
 * in integers. kUnknown is not in the table, so it gets an empty name, a multiplier of "1" and the
 * points unchanged.
 */
#include "host/logs/power_category.h"

#include "util/ascii.h"

namespace sptdc::host {

namespace {

// The multiplier as a fraction, so that halves round exactly.
struct Category {
  PowerCategory power;
  const char* name;
  std::int64_t numerator;
  std::int64_t denominator;
  const char* multiplier;
};

// Names are upper case, because PowerCategoryNamed compares the upper-cased input against them.
const Category kCategories[] = {
    {PowerCategory::kHigh, "HIGH", 1, 1, "1"},
    {PowerCategory::kLow, "LOW", 3, 2, "1.5"},
    {PowerCategory::kQrp, "QRP", 3, 1, "3"},
};

const Category* CategoryOf(PowerCategory power) {
  for (const Category& category : kCategories) {
    if (category.power == power) return &category;
  }
  return nullptr;
}

}  // namespace

PowerCategory PowerCategoryNamed(const std::string& text) {
  const std::string upper = UpperAscii(TrimBlanks(text));
  for (const Category& category : kCategories) {
    if (upper == category.name) return category.power;
  }
  return PowerCategory::kUnknown;
}

const char* PowerCategoryName(PowerCategory power) {
  const Category* category = CategoryOf(power);
  return category ? category->name : "";
}

const char* PowerMultiplierText(PowerCategory power) {
  const Category* category = CategoryOf(power);
  return category ? category->multiplier : "1";
}

// For example, 7 points as LOW gives (2*7*3 + 2) / (2*2) = 44 / 4 = 11, since 10.5 rounds up.
std::int64_t ClaimedScore(std::int64_t points, PowerCategory power) {
  const Category* category = CategoryOf(power);
  if (!category) return points;
  // points * n / d rounded half up: floor((2 * points * n + d) / (2 * d)).
  return (2 * points * category->numerator + category->denominator) / (2 * category->denominator);
}

}  // namespace sptdc::host
