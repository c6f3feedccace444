// The host's ADI reader on a stream of the input bytes. It hands over the
// records in order, each numbered one more than the last, and either reads
// to the end or names its first fault: an offset inside the input, a record
// no further than the one after those handed over, and a message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/logs/adif_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A few of the fields the host reads are kept, so values are stored as
  // well as read past.
  static const std::vector<std::string> kKept = {"CALL", "BAND", "MODE", "QSO_DATE", "SRX_STRING"};
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::uint64_t handed = 0;
  const auto visit = [&handed](const sptdc::host::AdifRecord&, std::uint64_t number, std::uint64_t*,
                               std::string*) {
    if (number != handed + 1) std::abort();
    handed = number;
    return true;
  };
  sptdc::host::AdifError error;
  if (!sptdc::host::ReadAdif(in, kKept, visit, &error)) {
    if (error.record > handed + 1 || error.offset > size || error.message.empty()) std::abort();
  }
  return 0;
}
