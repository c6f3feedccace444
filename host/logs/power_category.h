// power_category.h - the entrant's power category and the claimed score it
// gives. The contest multiplies the entrant's total by 1.5 for LOW (100 W or
// less) and by 3 for QRP (5 W or less). The bonus for working LOW and QRP
// stations is not the entrant's to claim: the sponsor applies it while
// cross-checking all logs.
#pragma once

#include <cstdint>
#include <string>

namespace sptdc::host {

enum class PowerCategory { kUnknown, kHigh, kLow, kQrp };

// HIGH, LOW or QRP in any letter case, blanks around allowed; kUnknown for
// anything else.
PowerCategory PowerCategoryNamed(const std::string& text);

// "HIGH", "LOW", "QRP", or "" for kUnknown.
const char* PowerCategoryName(PowerCategory power);

// The multiplier as the rules write it ("1.5", "3"); "1" for HIGH and
// kUnknown.
const char* PowerMultiplierText(PowerCategory power);

// The points times the category's multiplier, rounded half up.
std::int64_t ClaimedScore(std::int64_t points, PowerCategory power);

}  // namespace sptdc::host
