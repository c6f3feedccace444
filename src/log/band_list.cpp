#include "log/band_list.h"

#include "util/text.h"

namespace sptdc {

void BandList::AddIfAbsent(const std::string& band) {
  std::string bytes(text::ComparedBytes(band));
  if (text::EqualIsByteEquality()) {
    if (compared_.count(bytes) != 0) return;
  } else {
    for (const std::string& listed : bands_) {
      if (text::Equal(listed, band)) return;
    }
  }
  bands_.push_back(band);
  try {
    compared_.insert(std::move(bytes));
  } catch (...) {
    bands_.pop_back();  // out of memory: the list goes back to what the set says
    throw;
  }
}

void BandList::Clear() {
  bands_.clear();
  compared_.clear();
}

}  // namespace sptdc
